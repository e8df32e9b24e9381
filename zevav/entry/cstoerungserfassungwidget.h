// The fault entry form's widget tree: header, substation and line pickers,
// lock and status box, control-room box and an empty tab widget. It builds
// widgets, layouts and texts only; the implementation class gives them
// their behaviour.
#pragma once

#include <QWidget>

class CComboBox;
class CDatumLineEdit2;
class CLed;
class CObjekt;
class CPopupAuswahl;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QTextEdit;

class CStoerungserfassungWidget : public QWidget {
    Q_OBJECT
public:
    explicit CStoerungserfassungWidget(QWidget* parent = nullptr);
    ~CStoerungserfassungWidget() override;

    // The fault record shown (not owned); null while none.
    CObjekt* gib_stoerung() const { return fstoerungsobjekt; }
    void setze_stoerung(CObjekt* astoerung) { fstoerungsobjekt = astoerung; }

    // Occurrence page in the tab widget (not owned); null until set.
    QWidget* feintrittseite = nullptr;

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* layout_sperre = nullptr;
    QGridLayout* layout_led = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QGridLayout* layout_top = nullptr;
    QGridLayout* layout_netz = nullptr;
    QGridLayout* layout_umspann = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QSpacerItem* spacer_led = nullptr;
    QSpacerItem* spacer_top = nullptr;
    QSpacerItem* spacer_netz = nullptr;

    QLabel* fschreibberechtigungtxtLabel = nullptr;
    QCheckBox* fschreibberCheck = nullptr;
    QFrame* line5_2 = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    CComboBox* feAnwender = nullptr;
    QLabel* ferstDatumLabel = nullptr;
    QLabel* fsperreLabel = nullptr;
    QCheckBox* fsperrecheck = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwenderLabel = nullptr;
    QLabel* fmodDatumLabel = nullptr;
    QLabel* fgeprueftLabel = nullptr;
    CDatumLineEdit2* fgeprueftDatumEdit = nullptr;
    QPushButton* fgeprueftDatumpB = nullptr;
    QPushButton* fgeprueftDatumC = nullptr;
    QLabel* fgeprueft1Label = nullptr;
    QLineEdit* lineEditpruefer = nullptr;

    CLed* fpruefLed = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    CComboBox* exstatusBox = nullptr;
    QPushButton* fpruefButton = nullptr;
    QPushButton* fstoerberichtButton = nullptr;
    QPushButton* mailButton = nullptr;
    QPushButton* fabschaltformularButton = nullptr;
    QPushButton* fabschaltformularButton_2 = nullptr;
    QPushButton* ferzStoeButton = nullptr;

    QLabel* fnetzleitstelleLabel = nullptr;
    QLabel* textNetzleitstelle = nullptr;
    QLabel* fbetriebsstelleLabel = nullptr;
    QLineEdit* lineEditBetriebsstelle = nullptr;
    QLabel* fmeldestelleLabel = nullptr;
    CComboBox* fmeldestelleCombo = nullptr;
    QLabel* LBau = nullptr;
    QLineEdit* lEBau = nullptr;
    QLabel* LStOrt = nullptr;
    QLineEdit* lEStOrt = nullptr;
    QLabel* LStArt = nullptr;
    QLineEdit* lEStArt = nullptr;
    QLabel* fvdnrelevanttxtLabel = nullptr;
    QCheckBox* fvdnrelevantCheck = nullptr;
    QPushButton* fplausizusatzpruef = nullptr;
    QLabel* fredauswahllisteLabel = nullptr;
    QCheckBox* fredauswahllisteCheck = nullptr;

    QFrame* line5 = nullptr;

    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnrLabel = nullptr;
    QLabel* fnetzbetrNameLabel = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmrLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* fberichtjahrtxtLabel = nullptr;
    QLabel* fberichtjahrLabel = nullptr;
    QLabel* fspgsgpetxtLabel = nullptr;
    CPopupAuswahl* fspgsgrpAuswahl = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fstoernmrtLabel = nullptr;
    QLabel* netzarttxtLabel = nullptr;
    CPopupAuswahl* netzartAuswahl = nullptr;
    QLabel* fstoeridtxtLabel = nullptr;
    QLabel* fstoeridtLabel = nullptr;
    QLabel* fsternpkttxtLabel = nullptr;
    CPopupAuswahl* fsternpktAuswahl = nullptr;
    QLabel* fnetzbereichLabel = nullptr;
    CComboBox* fnetzbereichCombo = nullptr;
    QLineEdit* lineEditAuftragsnummer = nullptr;
    QLabel* feserftxtLabel = nullptr;
    CPopupAuswahl* feserfAuswahl = nullptr;

    QPushButton* fUWButton = nullptr;
    QLineEdit* lineEditkeyUW = nullptr;
    QLineEdit* lineEditUW = nullptr;
    QPushButton* fleitungButton = nullptr;
    QLineEdit* lineEditkeyleitung = nullptr;
    QLineEdit* lineEditleitung = nullptr;

    QTabWidget* ftabWidget = nullptr;
    QWidget* dummyPage = nullptr;
    QTextEdit* fdummytextEdit = nullptr;

private:
    void baue_form();
    void setze_texte();

    CObjekt* fstoerungsobjekt = nullptr;
};
