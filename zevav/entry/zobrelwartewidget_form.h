// Form of the control-room mode window: the button bar, the network the
// fault belongs to, the first data of the fault (creator, begin, cause,
// effect, place, protection trips, restoration, report) and the legend.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CPopupAuswahl;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QVBoxLayout;
class QWidget;

class ui_zobrelwartewidget {
public:
    void setupUi(QWidget* fenster);
    void retranslateUi(QWidget* fenster);

    QVBoxLayout* hauptLayout = nullptr;
    QHBoxLayout* knopfLayout = nullptr;
    QLabel* pixmapLabel = nullptr;
    QPushButton* fWarteButton = nullptr;
    QPushButton* fstoerungButton = nullptr;
    QPushButton* fquit = nullptr;

    QGroupBox* groupBox2 = nullptr;
    QGridLayout* netzLayout = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnr = nullptr;
    QLabel* fberichtjahrtxtLabel = nullptr;
    QLabel* fberichtjahr = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmr = nullptr;
    QLabel* fnetzalgLabel = nullptr;
    QLineEdit* fxu = nullptr;
    QLabel* fxlLabel = nullptr;
    QLineEdit* fxl = nullptr;
    QLabel* fxsLabel = nullptr;
    QLineEdit* fxs = nullptr;
    QLabel* fxeLabel = nullptr;
    QLineEdit* fxe = nullptr;

    QGroupBox* groupBox3 = nullptr;
    QGridLayout* stoerungLayout = nullptr;
    QLabel* textLabel7 = nullptr;
    QLineEdit* ferstDatum = nullptr;
    QLabel* textLabel6 = nullptr;
    CComboBox* feAnwender = nullptr;
    QLabel* telefonLabel = nullptr;
    QLineEdit* ftelefon = nullptr;
    QLabel* bereichLabel = nullptr;
    QLineEdit* fbereich = nullptr;
    QLabel* mailLabel = nullptr;
    QLineEdit* fmail = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fstoernmrt = nullptr;
    QLabel* textLabel10 = nullptr;
    CDatumLineEdit2* fTAEdit = nullptr;
    QLabel* luhr = nullptr;
    QPushButton* aktzeitButton = nullptr;
    QLabel* fanlassklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLabel* fauswirkLabel = nullptr;
    CPopupAuswahl* fauswirkAuswahl = nullptr;
    QLabel* UWtextLabel_3_3 = nullptr;
    QLineEdit* fanlage = nullptr;
    QLabel* UWtextLabel_3_3_3 = nullptr;
    QGridLayout* schutzLayout = nullptr;
    QLabel* lanlage = nullptr;
    QLabel* labzweig = nullptr;
    QLabel* lanzahl = nullptr;
    QLabel* lschutz1 = nullptr;
    QLabel* lschutz2 = nullptr;
    QLabel* lschutz3 = nullptr;
    QLineEdit* anlage1 = nullptr;
    QLineEdit* anlage2 = nullptr;
    QLineEdit* anlage3 = nullptr;
    QLineEdit* abzweig1 = nullptr;
    QLineEdit* abzweig2 = nullptr;
    QLineEdit* abzweig3 = nullptr;
    QSpinBox* anzahl1 = nullptr;
    QSpinBox* anzahl2 = nullptr;
    QSpinBox* anzahl3 = nullptr;
    QLabel* fbeschreibungLabel = nullptr;
    QLineEdit* behebungEdit = nullptr;
    QLabel* fbeschreibungLabel_2 = nullptr;
    QTextEdit* bemerkungentextEdit = nullptr;

    QHBoxLayout* legendeLayout = nullptr;
    QLabel* legendeLabel = nullptr;
    QLabel* legende1 = nullptr;
};
