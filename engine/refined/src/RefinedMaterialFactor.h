#pragma once

#include <vector>

namespace ferrolyt::refined {

// The factor Z = (C / mean C)·B^m by which a structure's material constant C and stress-range
// model factor B scale its crack growth: Sn = C·(B·ΔS)^m·Nn = Z·(mean C)·ΔS^m·Nn. With C and B
// lognormal (C with its mean, B with mean 1) and independent, ln Z is normal:
//   σ_C² = ln(1 + CoV_C²),  σ_B² = ln(1 + CoV_B²),
//   ln Z ~ N(−σ_C²/2 − m·σ_B²/2,  σ_C² + m²·σ_B²).
// Each structure keeps its Z for life, so Z is one more dimension of the joint model.
struct MaterialFactorNode {
    double factor = 1.0;  // Z at the node
    double weight = 1.0;  // its probability; the weights sum to 1
};

// The standard deviation of ln Z; 0 when C and B are exact.
double MaterialFactorDeviation(double materialConstantCoV, double modelFactorCoV, double exponent);

// The nodes with which the model integrates over Z: equally spaced in ln Z, a quarter of its
// standard deviation apart (times `coarsening`), out to six of them on either side, each with the
// normal density's share. For a smooth integrand against a normal weight this rule converges faster
// than any power of the spacing, so its own error lies far below everything else here; the tails
// beyond six deviations hold 2e-9 of the structures. Exact C and B give the single node Z = 1 of
// weight 1, so that the model without the spread is the model as it was.
std::vector<MaterialFactorNode> MaterialFactorNodes(double materialConstantCoV,
                                                    double modelFactorCoV, double exponent,
                                                    double coarsening = 1.0);

}  // namespace ferrolyt::refined
