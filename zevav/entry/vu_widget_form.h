// Form of the supply-interruption page: the times and totals of the fault
// in a grid and the column of its commands.
#pragma once

// Holds the pointers to the layouts, labels, input field and buttons of the supply-interruption
// page. The class is no widget itself: setupUi() fills a page passed to it and creates the
// children there, after which the members serve as direct access to them.
class CLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

class CVU_WidgetForm {
public:
    // Has to run before a member is used, since they all start as null.
    void setupUi(QWidget* seite);
    // Needs a completed setupUi(), and overwrites the value labels with placeholder texts.
    void retranslateUi(QWidget* seite);

    // The outer grid, installed on the page; it contains the other two, gridLayout for the figures
    // and gridLayout1 for the commands.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;

    // The pointers do not own their labels. The page deletes its children, and the pointers must
    // not be used after that.
    QLabel* textLabel1 = nullptr;
    QLabel* ftvatextLabel = nullptr;
    QLabel* textLabel1_2 = nullptr;
    QLabel* ftve1textLabel = nullptr;
    QLabel* textLabel = nullptr;
    QLabel* ftvetextLabel = nullptr;
    QLabel* textdLabel = nullptr;
    QLabel* fvudauer_anz = nullptr;
    QLabel* VUdauertextLabel = nullptr;
    QLabel* fminVUdauertextLabel = nullptr;
    QLabel* fmaxVUdauertextLabel = nullptr;
    QLabel* anzahlVU = nullptr;
    QLabel* Label_SchemaI = nullptr;
    QLabel* frnitextLabel = nullptr;
    QLabel* Label_SchemaIMin = nullptr;
    QLabel* frniMintextLabel = nullptr;
    QLabel* Label_Groesse = nullptr;
    QLabel* frn2textLabel = nullptr;
    QLabel* frn4textLabel = nullptr;
    QLabel* frn7textLabel = nullptr;
    QLabel* Label_Groesse_x_min = nullptr;
    QLabel* fro3textLabel = nullptr;
    QLabel* fro4textLabel = nullptr;
    QLabel* fro7textLabel = nullptr;
    QLabel* LabelKunden = nullptr;
    QLabel* frttextLabel = nullptr;
    QLabel* frttextLabel2 = nullptr;
    QLabel* frn6textLabel = nullptr;
    QLabel* LabelKunden_x_min = nullptr;
    QLabel* fro3ctextLabel = nullptr;
    QLabel* fro3ctextLabel2 = nullptr;
    QLabel* fro6textLabel = nullptr;
    QLabel* anztextLabel = nullptr;
    QLabel* fanznetztextLabel = nullptr;
    QLabel* fanzkundentextLabel = nullptr;
    QLabel* fanzWVtextLabel = nullptr;
    QLabel* fausgefstromLabel = nullptr;
    // Takes the lost current in A, from which fNGLtextLabel's power in MW is derived.
    CLineEdit* fausgefstromLineEdit = nullptr;
    QLabel* NGLtextLabel = nullptr;
    QLabel* fNGLtextLabel = nullptr;
    QLabel* energietextLabel = nullptr;
    QLabel* fenergienetztextLabel = nullptr;
    QLabel* fenergiekundentextLabel = nullptr;
    QLabel* fenergieWVtextLabel = nullptr;

    QPushButton* neuVersorgButton = nullptr;
    // SWerte::kundentrafo_knopf carries the enabled state for this button.
    QPushButton* neuVersorgKundenButton = nullptr;
    QPushButton* autoVUNISButton = nullptr;
    QPushButton* autoVUNLSButton = nullptr;
    QPushButton* autoVersorgButton = nullptr;
    QPushButton* AlleVULoeschenButton = nullptr;
    QPushButton* visualButton = nullptr;
    QPushButton* rueckmeldungButton = nullptr;
};
