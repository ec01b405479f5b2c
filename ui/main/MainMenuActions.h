#pragma once

class QAction;
class QMenu;

namespace ferrolyt::ui {

// The main window's menu: every item by the name the captions and the commands know it by.
// The radio pairs are plain checkable items kept in step by the window, because a settings file
// may check both items of a pair (or neither) and the menu then shows exactly that.
struct MainMenuActions {
    // "Funkce"
    QMenu* functions = nullptr;      // N3
    QMenu* resultCharts = nullptr;   // GrafjevUDF1
    QAction* chart1 = nullptr;       // Graf11
    QAction* chart2 = nullptr;       // Graf21
    QAction* chart3 = nullptr;       // Graf31
    QAction* sensitivity = nullptr;  // Citlivost1
    QAction* spreadsheet = nullptr;  // UlozExcel
    QAction* openResults = nullptr;  // Otevrit1
    QAction* saveResults = nullptr;  // Ulozit1
    QAction* exit = nullptr;         // Konec1
    // "Nastavení"
    QMenu* settings = nullptr;           // N1
    QAction* integration = nullptr;      // VolbaIntegrace1
    QAction* defaults = nullptr;         // Pedvolenhodnoty1
    QMenu* language = nullptr;           // Jazyk1
    QAction* czech = nullptr;            // Cestina
    QAction* english = nullptr;          // Anglictina
    QMenu* colour = nullptr;             // BarZvy
    QAction* colourOn = nullptr;         // Ano1
    QAction* colourOff = nullptr;        // Ne1
    QMenu* axisLabels = nullptr;         // BottomAxis
    QAction* indexLabels = nullptr;      // index1
    QAction* valueLabels = nullptr;      // NonIndex
    QMenu* controlPrint = nullptr;       // KontrolniTisk1
    QAction* controlPrintOn = nullptr;   // Ano2
    QAction* controlPrintOff = nullptr;  // Ne2
    QMenu* laterInspections = nullptr;   // VypDalProhl
    QAction* lowerBound = nullptr;       // DolMez
    QAction* upperBound = nullptr;       // HorMez
    QAction* chartToolBar = nullptr;     // TcharCom
    QAction* settingsListing = nullptr;  // VpisINIsouboru1
    // "Nápověda"
    QMenu* help = nullptr;       // N2
    QAction* about = nullptr;    // Npovda1
    QAction* folders = nullptr;  // OAdresach1
};

}  // namespace ferrolyt::ui
