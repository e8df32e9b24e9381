/*
 * Builds the widgets of the supply-interruption page and arranges them in nested grids: times and
 * totals on the left, the command buttons on the right, the feedback button below. setupUi()
 * creates everything through two small helpers, stores the pointers in the form's members and
 * finally calls retranslateUi() for the texts. Qt's parent-child relation owns the widgets, so
 * nothing is deleted here. The object names are the link to the page's figures, which are stored
 * under the same names.
 */
#include "zevav/entry/vu_widget_form.h"

#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Creates a label as child of the page, places it in one grid row and returns it for the member.
// The name must equal the key that vu_seite::berechne() uses, such as "frn2textLabel", or text and
// label no longer match. Headings pass fett = true, value labels leave it out.
QLabel* label(QWidget* seite, QGridLayout* grid, const char* name, int zeile, int spalte, bool fett = false,
              int spalten = 1)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    if (fett) {
        // The label's own font is copied and changed, so family and size stay those of the page.
        QFont schrift = l->font();
        schrift.setBold(true);
        // 75 is the bold weight on Qt 5's scale and therefore agrees with the setBold() call
        // before it.
        schrift.setWeight(75);
        l->setFont(schrift);
    }
    // The row span is fixed at 1; only the column span can be chosen.
    grid->addWidget(l, zeile, spalte, 1, spalten);
    return l;
}

// Command buttons go into column 0 of the given grid, one per row. The text is left to
// retranslateUi().
QPushButton* knopf(QWidget* seite, QGridLayout* grid, const char* name, int zeile)
{
    auto* k = new QPushButton(seite);
    k->setObjectName(QString::fromLatin1(name));
    grid->addWidget(k, zeile, 0);
    return k;
}

}  // namespace

// Meant to run once per page: a second call would create another set of children and overwrite the
// member pointers with them. The members are null until it has run.
void CVU_WidgetForm::setupUi(QWidget* seite)
{
    // A name already given by the creator of the page is kept.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_unterbr_widget"));
    seite->resize(822, 334);

    // Passing the page to the constructor installs this grid as its layout. The two inner grids
    // are created without a parent and get theirs from addLayout() further down.
    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);

    QGridLayout* g = gridLayout;
    // Rows 0 to 2 hold begin, end, computed end and durations. Column 0 carries the bold headings,
    // and rows 0 and 1 have a second heading in column 2.
    textLabel1 = label(seite, g, "textLabel1", 0, 0, true);
    ftvatextLabel = label(seite, g, "ftvatextLabel", 0, 1);
    textLabel1_2 = label(seite, g, "textLabel1_2", 0, 2, true);
    ftve1textLabel = label(seite, g, "ftve1textLabel", 0, 3);
    textLabel = label(seite, g, "textLabel", 1, 0, true);
    ftvetextLabel = label(seite, g, "ftvetextLabel", 1, 1);
    textdLabel = label(seite, g, "textdLabel", 1, 2, true);
    // The total duration spans columns 3 and 4, which leaves room for the longer text with
    // seconds.
    fvudauer_anz = label(seite, g, "fvudauer_anz", 1, 3, false, 2);
    fvudauer_anz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    VUdauertextLabel = label(seite, g, "VUdauertextLabel", 2, 0, true);
    fminVUdauertextLabel = label(seite, g, "fminVUdauertextLabel", 2, 1);
    fmaxVUdauertextLabel = label(seite, g, "fmaxVUdauertextLabel", 2, 2);
    anzahlVU = label(seite, g, "anzahlVU", 2, 3);
    anzahlVU->setAlignment(Qt::AlignVCenter);
    // Rows 3 and 4 belong together: berechne() shows or hides their headings and values with one
    // flag.
    Label_SchemaI = label(seite, g, "Label_SchemaI", 3, 0, true);
    frnitextLabel = label(seite, g, "frnitextLabel", 3, 1);
    Label_SchemaIMin = label(seite, g, "Label_SchemaIMin", 4, 0, true);
    frniMintextLabel = label(seite, g, "frniMintextLabel", 4, 1);
    // From here to row 9 the columns separate the stage classes: column 1 takes class 1, column 2
    // mostly class 2, and column 3 the values that berechne() fills from class 3, or from class 2
    // in capture modes 2 and 3.
    Label_Groesse = label(seite, g, "Label_Groesse", 5, 0, true);
    frn2textLabel = label(seite, g, "frn2textLabel", 5, 1);
    frn4textLabel = label(seite, g, "frn4textLabel", 5, 2);
    frn7textLabel = label(seite, g, "frn7textLabel", 5, 3);
    Label_Groesse_x_min = label(seite, g, "Label_Groesse_x_min", 6, 0, true);
    fro3textLabel = label(seite, g, "fro3textLabel", 6, 1);
    fro4textLabel = label(seite, g, "fro4textLabel", 6, 2);
    fro7textLabel = label(seite, g, "fro7textLabel", 6, 3);
    LabelKunden = label(seite, g, "LabelKunden", 7, 0, true);
    frttextLabel = label(seite, g, "frttextLabel", 7, 1);
    frttextLabel2 = label(seite, g, "frttextLabel2", 7, 2);
    frn6textLabel = label(seite, g, "frn6textLabel", 7, 3);
    LabelKunden_x_min = label(seite, g, "LabelKunden_x_min", 8, 0, true);
    fro3ctextLabel = label(seite, g, "fro3ctextLabel", 8, 1);
    fro3ctextLabel2 = label(seite, g, "fro3ctextLabel2", 8, 2);
    fro6textLabel = label(seite, g, "fro6textLabel", 8, 3);
    anztextLabel = label(seite, g, "anztextLabel", 9, 0, true);
    fanznetztextLabel = label(seite, g, "fanznetztextLabel", 9, 1);
    fanzkundentextLabel = label(seite, g, "fanzkundentextLabel", 9, 2);
    fanzWVtextLabel = label(seite, g, "fanzWVtextLabel", 9, 3);
    fausgefstromLabel = label(seite, g, "fausgefstromLabel", 10, 0, true);
    // The only input field of the form. It is built directly because label() creates plain labels,
    // and it starts with an empty text.
    fausgefstromLineEdit = new CLineEdit(seite, CQString());
    fausgefstromLineEdit->setObjectName(QStringLiteral("fausgefstromLineEdit"));
    g->addWidget(fausgefstromLineEdit, 10, 1);
    // This heading covers columns 2 and 3, so its value has to go into column 4.
    NGLtextLabel = label(seite, g, "NGLtextLabel", 10, 2, true, 2);
    fNGLtextLabel = label(seite, g, "fNGLtextLabel", 10, 4);
    fNGLtextLabel->setFrameShape(QFrame::NoFrame);
    energietextLabel = label(seite, g, "energietextLabel", 11, 0, true);
    fenergienetztextLabel = label(seite, g, "fenergienetztextLabel", 11, 1);
    fenergiekundentextLabel = label(seite, g, "fenergiekundentextLabel", 11, 2);
    fenergieWVtextLabel = label(seite, g, "fenergieWVtextLabel", 11, 3);

    // Numbering starts at row 1 of the inner grid. The order of creation is also Qt's default tab
    // order, so moving a line changes the keyboard path as well as the code.
    neuVersorgButton = knopf(seite, gridLayout1, "neuVersorgButton", 1);
    neuVersorgKundenButton = knopf(seite, gridLayout1, "neuVersorgKundenButton", 2);
    autoVUNISButton = knopf(seite, gridLayout1, "autoVUNISButton", 3);
    autoVUNLSButton = knopf(seite, gridLayout1, "autoVUNLSButton", 4);
    autoVersorgButton = knopf(seite, gridLayout1, "autoVersorgButton", 5);
    AlleVULoeschenButton = knopf(seite, gridLayout1, "AlleVULoeschenButton", 6);
    visualButton = knopf(seite, gridLayout1, "visualButton", 7);

    rueckmeldungButton = new QPushButton(seite);
    rueckmeldungButton->setObjectName(QStringLiteral("rueckmeldungButton"));
    // The button shares column 0 with the wide grid of figures; the limit keeps it from being
    // stretched to that width.
    rueckmeldungButton->setMaximumWidth(200);

    gridLayout_2->addLayout(gridLayout, 0, 0);
    // The expanding spacer takes the spare width between figures and buttons when the page grows.
    // The layout takes ownership of it.
    gridLayout_2->addItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addLayout(gridLayout1, 0, 2);
    gridLayout_2->addWidget(rueckmeldungButton, 1, 0);

    // Must come last, because retranslateUi() dereferences the member pointers without a test.
    retranslateUi(seite);
}

// Sets each text anew and can run again after a change of language. It also resets the value
// labels to placeholders such as "TVA" or "RN2", so the computed figures have to be written again
// afterwards. The input field is not touched.
void CVU_WidgetForm::retranslateUi(QWidget* seite)
{
    // This context differs from the "CVU_Widget" used for the computed texts, so the translations
    // of the two are looked up separately.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_unterbr_widget", text); };
    seite->setWindowTitle(tr("ui_unterbr_widget"));
    textLabel1->setText(tr("Beginn der Versorgungsunterbr."));
    ftvatextLabel->setText(tr("TVA"));
    textLabel1_2->setText(tr("Ende"));
    ftve1textLabel->setText(tr("TVE1"));
    textLabel->setText(tr("Berechn. Ende der Versorgungsunterbr."));
    ftvetextLabel->setText(tr("TVE"));
    textdLabel->setText(tr("Berechn. Dauer"));
    fvudauer_anz->setText(tr("fvudauer_anz"));
    VUdauertextLabel->setText(tr("VU -Dauer Min./max./Anzahl"));
    fminVUdauertextLabel->setText(tr("minVUdauer"));
    fmaxVUdauertextLabel->setText(tr("maxVUdauer"));
    anzahlVU->setText(tr("anzahlVU"));
    Label_SchemaI->setText(tr("Unterbrochene I"));
    frnitextLabel->setText(tr("RNI"));
    Label_SchemaIMin->setText(tr("Unterbrochene IMinuten"));
    frniMintextLabel->setText(tr("ROI"));
    // The unit in this heading and the next is fixed text; nothing here adapts it to the voltage
    // level.
    Label_Groesse->setText(tr("Unterbrochene Sr [MVA]"));
    frn2textLabel->setText(tr("RN2"));
    frn4textLabel->setText(tr("RN4"));
    frn7textLabel->setText(tr("RN7"));
    Label_Groesse_x_min->setText(tr("Unterbrochene MVAMinuten"));
    fro3textLabel->setText(tr("RO3"));
    fro4textLabel->setText(tr("RO4"));
    fro7textLabel->setText(tr("RO7"));
    LabelKunden->setText(tr("Unterbrochene Kunden"));
    frttextLabel->setText(tr("RT"));
    frttextLabel2->setText(tr("RTLV"));
    frn6textLabel->setText(tr("RN6"));
    LabelKunden_x_min->setText(tr("Unterbrochene KundenMinuten"));
    fro3ctextLabel->setText(tr("RO3c"));
    fro3ctextLabel2->setText(tr("RO3cLV"));
    fro6textLabel->setText(tr("RO6"));
    anztextLabel->setText(tr("Anzahl unterbr. Umsp.-Stat."));
    fanznetztextLabel->setText(tr("anznetz"));
    fanzkundentextLabel->setText(tr("anzkunden"));
    fanzWVtextLabel->setText(tr("anzWV"));
    fausgefstromLabel->setText(tr("Ausgefallener Stromwert [A]"));
    NGLtextLabel->setText(tr("Nicht gel. Leistung [MW]"));
    fNGLtextLabel->setText(tr("fNGLtextLabel"));
    energietextLabel->setText(tr("Nicht gelieferten Energie [MWh]"));
    fenergienetztextLabel->setText(tr("enetz"));
    fenergiekundentextLabel->setText(tr("ekunden"));
    fenergieWVtextLabel->setText(tr("eWV"));

    neuVersorgButton->setText(tr("Neue Versorgungsstufe"));
    neuVersorgKundenButton->setText(tr("zus. Eingabe LV-Transf."));
    neuVersorgKundenButton->setToolTip(tr("Eingabe Kundentrafo mit autom. Übernahme der Zeiten"));
    autoVUNISButton->setText(tr("Versorgungsstufe GIS"));
    autoVUNISButton->setToolTip(
        tr("Automatisch eine Liste von Versorgungsstufen anlegen.. Datenquelle kundenspezifisch (z.B. NIS)"));
    autoVUNLSButton->setText(tr("Versorgungsstufe NLS"));
    autoVUNLSButton->setToolTip(
        tr("Automatisch eine Liste von Versorgungsstufen anlegen.. Datenquelle kundenspezifisch (z.B. NLS)"));
    autoVersorgButton->setText(tr("Versorgungsstufe Leitsystem"));
    autoVersorgButton->setToolTip(tr("Automatisch eine Liste von Versorgungsstufen anlegen"));
    // translate() reads its source text as UTF-8, so this file must keep that encoding for the
    // umlauts to appear and the translations to be found.
    AlleVULoeschenButton->setText(tr("Alle VU-Stufen löschen"));
    visualButton->setText(tr("Visualisierung"));
    rueckmeldungButton->setText(tr("Rückgemeldetet Zeiten übernehmen"));
    rueckmeldungButton->setToolTip(tr("Übertragung der zu jeder Schaltung rückgemeldeten Zeiten"));
}
