/*
 * Builds a grid whose ends lie half a step inside the limits: 0 to 10 with n = 6 gives dx 2, Min 1
 * and Max 9.
 */
#include "model/CombinationGrid.h"

namespace ferrolyt {

CombinationGrid MakeCombinationGrid(double lower, double upper, int n) {
    CombinationGrid grid;
    grid.N = n;
    grid.dx = (upper - lower) / static_cast<double>(n - 1);
    grid.Min = lower + grid.dx / 2;
    grid.Max = upper - grid.dx / 2;
    grid.Range = upper - lower;
    return grid;
}

}  // namespace ferrolyt
