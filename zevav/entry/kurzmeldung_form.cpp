/*
 * Builds the widget tree of the short report window and writes its German texts. setupUi creates
 * the sections from top to bottom, each in its own grid, and stacks them in the rows of one outer
 * grid with sunken lines between most of them. The small makers above it create a widget as child
 * of the window and give it its object name. When all members are set, setupUi calls
 * retranslateUi, which fills in labels, button texts and placeholder values. Nothing is connected
 * to signals here, so behaviour and real data come from the code that uses the form.
 */
#include "zevav/entry/kurzmeldung_form.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

namespace {

// Works for widget types that can be constructed from a parent alone. The window becomes owner of
// the new widget and deletes it with itself, so the returned pointer must not be deleted
// separately.
template <class T>
T* neu(QWidget* fenster, const char* name)
{
    auto* w = new T(fenster);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The grid is made without a parent on purpose: it becomes part of the window when it is passed to
// addLayout, which also takes ownership. Given the window as parent, it would compete with the
// outer grid for being the window's own layout.
QGridLayout* raster(const char* name)
{
    auto* l = new QGridLayout();
    l->setObjectName(QString::fromLatin1(name));
    l->setSpacing(6);
    return l;
}

// The shape decides the direction: HLine separates sections in the outer grid, VLine separates
// columns inside the header.
QFrame* linie(QWidget* fenster, const char* name, QFrame::Shape form)
{
    auto* l = neu<QFrame>(fenster, name);
    l->setFrameShape(form);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Needed beside neu because this class is constructed with a name argument too; the name is passed
// empty and set afterwards as object name.
CComboBox* auswahlbox(QWidget* fenster, const char* name)
{
    auto* box = new CComboBox(fenster, CQString());
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Empty window flags request no window type, so the list sits in the form as an ordinary child.
// StrongFocus lets it take the focus by Tab as well as by click.
CPopupAuswahl* pickliste(QWidget* fenster, const char* name)
{
    auto* a = new CPopupAuswahl(fenster, CQString(), Qt::WindowFlags());
    a->setObjectName(QString::fromLatin1(name));
    a->setFocusPolicy(Qt::StrongFocus);
    a->setMinimumWidth(260);
    return a;
}

}  // namespace

// Expects a window that has no layout yet and is meant to run once for it, since a further run
// would create a second set of widgets. The members are usable once it returns. Values must be
// filled in afterwards, because the closing retranslateUi writes placeholders into several of
// them.
void CMurvaskKurzmeldungForm::setupUi(QWidget* fenster)
{
    // A name given by the caller is kept, so style rules or lookups that use it go on working.
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("CMurvaskKurzmeldungWidget"));
    fenster->resize(720, 900);

    // Constructing the grid with the window installs it as the window's layout. The sections added
    // below then have their widgets arranged by it.
    gridLayout = new QGridLayout(fenster);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    // 1 header
    gridLayout9 = raster("gridLayout9");
    textLabel3 = neu<QLabel>(fenster, "textLabel3");
    QFont titel = textLabel3->font();
    // The title size is relative to the default font, so a 9 point font gives a 15 point title.
    titel.setPointSize(titel.pointSize() + 6);
    titel.setBold(true);
    textLabel3->setFont(titel);
    // Title, separators and report button span rows 0 and 1, while company and control centre
    // share that height as one row each in columns 2 and 3.
    gridLayout9->addWidget(textLabel3, 0, 0, 2, 1);
    // The separator lines have no member, as nobody needs to reach them later; the window owns
    // them.
    gridLayout9->addWidget(linie(fenster, "line_titel", QFrame::VLine), 0, 1, 2, 1);
    funternehmen = neu<QLabel>(fenster, "funternehmen");
    gridLayout9->addWidget(funternehmen, 0, 2, 1, 2);
    fleitstelle = neu<QLabel>(fenster, "fleitstelle");
    gridLayout9->addWidget(fleitstelle, 1, 2, 1, 2);
    gridLayout9->addWidget(linie(fenster, "line_namen", QFrame::VLine), 0, 4, 2, 1);
    fberichtButton = neu<QPushButton>(fenster, "fberichtButton");
    fberichtButton->setFocusPolicy(Qt::StrongFocus);
    gridLayout9->addWidget(fberichtButton, 0, 5, 2, 1);
    fschreibberechtigungtxtLabel = neu<QLabel>(fenster, "fschreibberechtigungtxtLabel");
    gridLayout9->addWidget(fschreibberechtigungtxtLabel, 2, 0);
    fschreibberCheck = neu<QCheckBox>(fenster, "fschreibberCheck");
    gridLayout9->addWidget(fschreibberCheck, 2, 1);
    textLabel4 = neu<QLabel>(fenster, "textLabel4");
    gridLayout9->addWidget(textLabel4, 2, 2);
    fregionalzentrumcomboBox = auswahlbox(fenster, "fregionalzentrumcomboBox");
    fregionalzentrumcomboBox->setMinimumWidth(200);
    // Spans columns 3 to 5, so the box reaches below the report button to the right edge.
    gridLayout9->addWidget(fregionalzentrumcomboBox, 2, 3, 1, 3);
    // Column 3 takes the spare width, which keeps the title and the button at their natural size.
    gridLayout9->setColumnStretch(3, 1);
    gridLayout->addLayout(gridLayout9, 0, 0);
    gridLayout->addWidget(linie(fenster, "line1", QFrame::HLine), 1, 0);

    // 2 editor and begin
    gridLayout4 = raster("gridLayout4");
    textLabel6 = neu<QLabel>(fenster, "textLabel6");
    gridLayout4->addWidget(textLabel6, 0, 0);
    fbearbeiter = neu<QLabel>(fenster, "fbearbeiter");
    gridLayout4->addWidget(fbearbeiter, 0, 1);
    textLabel7 = neu<QLabel>(fenster, "textLabel7");
    gridLayout4->addWidget(textLabel7, 0, 2);
    fdatum = neu<QLabel>(fenster, "fdatum");
    gridLayout4->addWidget(fdatum, 0, 3);
    textLabel10 = neu<QLabel>(fenster, "textLabel10");
    gridLayout4->addWidget(textLabel10, 1, 0);
    // Built directly because the constructor is given a name argument, which neu does not pass.
    ftimeEdit2 = new CDatumLineEdit2(fenster, CQString());
    ftimeEdit2->setObjectName(QStringLiteral("ftimeEdit2"));
    ftimeEdit2->setMinimumWidth(150);
    gridLayout4->addWidget(ftimeEdit2, 1, 1);
    // Column 4 holds no widget. Stretching it pushes the four used columns to the left instead of
    // spreading them across the window.
    gridLayout4->setColumnStretch(4, 1);
    gridLayout->addLayout(gridLayout4, 2, 0);
    gridLayout->addWidget(linie(fenster, "line2", QFrame::HLine), 3, 0);

    // 3 voltage levels
    gridLayout3 = raster("gridLayout3");
    textLabel12 = neu<QLabel>(fenster, "textLabel12");
    gridLayout3->addWidget(textLabel12, 0, 0);
    checkBox10kV = neu<QCheckBox>(fenster, "checkBox10kV");
    checkBox10kV->setChecked(false);
    gridLayout3->addWidget(checkBox10kV, 0, 1);
    checkBox20kV = neu<QCheckBox>(fenster, "checkBox20kV");
    gridLayout3->addWidget(checkBox20kV, 0, 2);
    checkBox30kV = neu<QCheckBox>(fenster, "checkBox30kV");
    gridLayout3->addWidget(checkBox30kV, 0, 3);
    checkBox110kV = neu<QCheckBox>(fenster, "checkBox110kV");
    gridLayout3->addWidget(checkBox110kV, 0, 4);
    // The empty column 5 takes the spare width in the same way, so the four voltage boxes stay
    // next to their label.
    gridLayout3->setColumnStretch(5, 1);
    gridLayout->addLayout(gridLayout3, 4, 0);
    gridLayout->addWidget(linie(fenster, "line3", QFrame::HLine), 5, 0);

    // 4 fault type, interruption begin, cause
    gridLayout5 = raster("gridLayout5");
    ffartklassLabel = neu<QLabel>(fenster, "ffartklassLabel");
    gridLayout5->addWidget(ffartklassLabel, 0, 0);
    ffartAuswahl = pickliste(fenster, "ffartAuswahl");
    gridLayout5->addWidget(ffartAuswahl, 0, 1);
    textLabel10_2 = neu<QLabel>(fenster, "textLabel10_2");
    gridLayout5->addWidget(textLabel10_2, 0, 2);
    fvubeginn = neu<QTimeEdit>(fenster, "fvubeginn");
    gridLayout5->addWidget(fvubeginn, 0, 3);
    fanlassklassLabel = neu<QLabel>(fenster, "fanlassklassLabel");
    gridLayout5->addWidget(fanlassklassLabel, 1, 0);
    fanlassAuswahl = pickliste(fenster, "fanlassAuswahl");
    gridLayout5->addWidget(fanlassAuswahl, 1, 1);
    // Column 4 is empty here as well; it keeps both pick lists and the time field at the left. No
    // line follows this section, so the details come directly in outer row 7.
    gridLayout5->setColumnStretch(4, 1);
    gridLayout->addLayout(gridLayout5, 6, 0);

    // 5 fault details
    gridLayout8 = raster("gridLayout8");
    // Running row of this grid. It is incremented in the call that places the last widget of a
    // row, so a widget added to the end of a row has to take over that increment. Otherwise it
    // lands one row too low.
    int zeile = 0;
    fbeschreibungLabel = neu<QLabel>(fenster, "fbeschreibungLabel");
    gridLayout8->addWidget(fbeschreibungLabel, zeile, 0, Qt::AlignTop);
    beschreibungtextEdit = neu<QTextEdit>(fenster, "beschreibungtextEdit");
    beschreibungtextEdit->setMinimumHeight(60);
    // The description starts in column 1 and spans five columns, which sets the grid's width at
    // six columns, 0 to 5. The single-line fields below with the same span line up with it.
    gridLayout8->addWidget(beschreibungtextEdit, zeile++, 1, 1, 5);
    UWtextLabel = neu<QLabel>(fenster, "UWtextLabel");
    gridLayout8->addWidget(UWtextLabel, zeile, 0);
    fUWcomboBox = auswahlbox(fenster, "fUWcomboBox");
    // The property is set by name through the meta-object system. A name that matches no declared
    // property would compile and merely add a dynamic property, leaving the box unchanged, so take
    // care when renaming.
    fUWcomboBox->setProperty("editable", true);
    fUWcomboBox->setMinimumWidth(160);
    gridLayout8->addWidget(fUWcomboBox, zeile, 1);
    UWtextLabel_3_2 = neu<QLabel>(fenster, "UWtextLabel_3_2");
    gridLayout8->addWidget(UWtextLabel_3_2, zeile, 2);
    fuwbemerkung = neu<QLineEdit>(fenster, "fuwbemerkung");
    // Closes the row shared with the substation box, where the remark field uses columns 3 to 5.
    gridLayout8->addWidget(fuwbemerkung, zeile++, 3, 1, 3);
    UWtextLabel_2 = neu<QLabel>(fenster, "UWtextLabel_2");
    gridLayout8->addWidget(UWtextLabel_2, zeile, 0);
    fstkrcomboBox = auswahlbox(fenster, "fstkrcomboBox");
    fstkrcomboBox->setProperty("editable", true);
    fstkrcomboBox->setMinimumWidth(160);
    gridLayout8->addWidget(fstkrcomboBox, zeile++, 1);
    UWtextLabel_3 = neu<QLabel>(fenster, "UWtextLabel_3");
    gridLayout8->addWidget(UWtextLabel_3, zeile, 0);
    fbetriebsmittel = neu<QLineEdit>(fenster, "fbetriebsmittel");
    gridLayout8->addWidget(fbetriebsmittel, zeile++, 1, 1, 5);
    UWtextLabel_4 = neu<QLabel>(fenster, "UWtextLabel_4");
    gridLayout8->addWidget(UWtextLabel_4, zeile, 0);
    ffehlerstelle = neu<QLineEdit>(fenster, "ffehlerstelle");
    gridLayout8->addWidget(ffehlerstelle, zeile++, 1, 1, 5);
    UWtextLabel_4_2 = neu<QLabel>(fenster, "UWtextLabel_4_2");
    gridLayout8->addWidget(UWtextLabel_4_2, zeile, 0);
    fanzahlstat = neu<QLineEdit>(fenster, "fanzahlstat");
    // The two station counts and the lost power share one row, with labels in columns 0, 2 and 4
    // and fields in 1, 3 and 5. Only the power field advances the row. All three are plain line
    // edits without a validator, so the form accepts text that is no number.
    gridLayout8->addWidget(fanzahlstat, zeile, 1);
    UWtextLabel_4_3 = neu<QLabel>(fenster, "UWtextLabel_4_3");
    gridLayout8->addWidget(UWtextLabel_4_3, zeile, 2);
    fanzahlkunde = neu<QLineEdit>(fenster, "fanzahlkunde");
    gridLayout8->addWidget(fanzahlkunde, zeile, 3);
    UWtextLabel_4_3_2 = neu<QLabel>(fenster, "UWtextLabel_4_3_2");
    gridLayout8->addWidget(UWtextLabel_4_3_2, zeile, 4);
    fleistung = neu<QLineEdit>(fenster, "fleistung");
    gridLayout8->addWidget(fleistung, zeile++, 5);
    UWtextLabel_3_3 = neu<QLabel>(fenster, "UWtextLabel_3_3");
    gridLayout8->addWidget(UWtextLabel_3_3, zeile, 0);
    fgemeinde = neu<QLineEdit>(fenster, "fgemeinde");
    gridLayout8->addWidget(fgemeinde, zeile++, 1, 1, 5);
    gridLayout->addLayout(gridLayout8, 7, 0);
    gridLayout->addWidget(linie(fenster, "line4", QFrame::HLine), 8, 0);

    // 6 report question
    gridLayout2 = raster("gridLayout2");
    UWtextLabel_3_3_2 = neu<QLabel>(fenster, "UWtextLabel_3_3_2");
    gridLayout2->addWidget(UWtextLabel_3_3_2, 0, 0);
    // Yes and No are separate check boxes without a button group, so the form itself lets both or
    // neither be ticked.
    MeldungJacheckBox = neu<QCheckBox>(fenster, "MeldungJacheckBox");
    gridLayout2->addWidget(MeldungJacheckBox, 0, 1);
    MeldungNeincheckBox = neu<QCheckBox>(fenster, "MeldungNeincheckBox");
    gridLayout2->addWidget(MeldungNeincheckBox, 0, 2);
    gridLayout2->setColumnStretch(3, 1);
    gridLayout->addLayout(gridLayout2, 9, 0);
    gridLayout->addWidget(linie(fenster, "line5", QFrame::HLine), 10, 0);

    // 7 restoration stages
    gridLayout1 = raster("gridLayout1");
    UWtextLabel_3_3_3 = neu<QLabel>(fenster, "UWtextLabel_3_3_3");
    gridLayout1->addWidget(UWtextLabel_3_3_3, 0, 0, 1, 6);
    // Describes one stage by the addresses of the member pointers. The members are still null when
    // the table is built, so copying their values would be useless; through the addresses the loop
    // can assign them.
    struct SStufe {
        QLabel** stufe;
        const char* stufe_name;
        QTimeEdit** zeit;
        const char* zeit_name;
        QLabel** uhr;
        const char* uhr_name;
        QSpinBox** minuten;
        const char* minuten_name;
        QLabel** min;
        const char* min_name;
        QLabel** gemeinde_label;
        const char* gemeinde_label_name;
        QLineEdit** gemeinde;
        const char* gemeinde_name;
    };
    // The order of the entries is the order on screen: three partial restorations, then the full
    // one, whose members carry no number. Each object name must repeat its member's name, as
    // nothing checks that the two agree.
    const SStufe stufen[] = {
        {&UWtextLabel_3_3_3_2, "UWtextLabel_3_3_3_2", &fwv1timeEdit, "fwv1timeEdit", &UWtextLabel_3_3_3_2_2,
         "UWtextLabel_3_3_3_2_2", &fwv1spinBox, "fwv1spinBox", &UWtextLabel_3_3_3_2_2_2, "UWtextLabel_3_3_3_2_2_2",
         &UWtextLabel_3_3_3_2_3, "UWtextLabel_3_3_3_2_3", &fwv1gemeinde, "fwv1gemeinde"},
        {&UWtextLabel_3_3_3_2_4, "UWtextLabel_3_3_3_2_4", &fwv2timeEdit, "fwv2timeEdit", &UWtextLabel_3_3_3_2_2_3,
         "UWtextLabel_3_3_3_2_2_3", &fwv2spinBox, "fwv2spinBox", &UWtextLabel_3_3_3_2_2_2_2,
         "UWtextLabel_3_3_3_2_2_2_2", &UWtextLabel_3_3_3_2_3_2, "UWtextLabel_3_3_3_2_3_2", &fwv2gemeinde,
         "fwv2gemeinde"},
        {&UWtextLabel_3_3_3_2_5, "UWtextLabel_3_3_3_2_5", &fwv3timeEdit, "fwv3timeEdit", &UWtextLabel_3_3_3_2_2_4,
         "UWtextLabel_3_3_3_2_2_4", &fwv3spinBox, "fwv3spinBox", &UWtextLabel_3_3_3_2_2_2_3,
         "UWtextLabel_3_3_3_2_2_2_3", &UWtextLabel_3_3_3_2_3_3, "UWtextLabel_3_3_3_2_3_3", &fwv3gemeinde,
         "fwv3gemeinde"},
        {&UWtextLabel_3_3_3_2_5_2, "UWtextLabel_3_3_3_2_5_2", &fwvtimeEdit, "fwvtimeEdit",
         &UWtextLabel_3_3_3_2_2_4_2, "UWtextLabel_3_3_3_2_2_4_2", &fwvspinBox, "fwvspinBox",
         &UWtextLabel_3_3_3_2_2_2_3_2, "UWtextLabel_3_3_3_2_2_2_3_2", &UWtextLabel_3_3_3_2_3_3_2,
         "UWtextLabel_3_3_3_2_3_3_2", &fwvgemeinde, "fwvgemeinde"},
    };
    // Row 0 holds the heading. Each stage takes two rows, so the first uses 1 and 2, the second 3
    // and 4, and the full restoration 7 and 8.
    zeile = 1;
    // Creates the seven widgets of a stage, with time and minutes in its first row and the
    // municipality in its second. The minutes get a maximum of 9999, because a spin box stops at
    // 99 by default, which is less than two hours.
    for (const SStufe& s : stufen) {
        *s.stufe = neu<QLabel>(fenster, s.stufe_name);
        gridLayout1->addWidget(*s.stufe, zeile, 0);
        *s.zeit = neu<QTimeEdit>(fenster, s.zeit_name);
        gridLayout1->addWidget(*s.zeit, zeile, 1);
        *s.uhr = neu<QLabel>(fenster, s.uhr_name);
        gridLayout1->addWidget(*s.uhr, zeile, 2);
        *s.minuten = neu<QSpinBox>(fenster, s.minuten_name);
        (*s.minuten)->setMaximum(9999);
        gridLayout1->addWidget(*s.minuten, zeile, 3);
        *s.min = neu<QLabel>(fenster, s.min_name);
        // The last widget of the first row advances the row, so the municipality label starts the
        // next one.
        gridLayout1->addWidget(*s.min, zeile++, 4);
        *s.gemeinde_label = neu<QLabel>(fenster, s.gemeinde_label_name);
        gridLayout1->addWidget(*s.gemeinde_label, zeile, 0);
        *s.gemeinde = neu<QLineEdit>(fenster, s.gemeinde_name);
        // Spans columns 1 to 5 and advances to the next stage's first row.
        gridLayout1->addWidget(*s.gemeinde, zeile++, 1, 1, 5);
    }
    // Column 5 is used just by the spanning heading and municipality fields. Its stretch lets
    // those fields grow with the window while time and minutes stay compact.
    gridLayout1->setColumnStretch(5, 1);
    gridLayout->addLayout(gridLayout1, 11, 0);
    gridLayout->addWidget(linie(fenster, "line6", QFrame::HLine), 12, 0);

    // 8 remarks
    hboxLayout = new QHBoxLayout();
    // This layout has no parent until addLayout puts it in outer row 13, like the section grids.
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    fbeschreibungLabel_2 = neu<QLabel>(fenster, "fbeschreibungLabel_2");
    hboxLayout->addWidget(fbeschreibungLabel_2, 0, Qt::AlignTop);
    bemerkungentextEdit = neu<QTextEdit>(fenster, "bemerkungentextEdit");
    bemerkungentextEdit->setMinimumHeight(60);
    hboxLayout->addWidget(bemerkungentextEdit);
    gridLayout->addLayout(hboxLayout, 13, 0);
    // The expanding spacer in the last row shares spare height with the text edits, so the
    // single-line rows are not pulled apart.
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 14, 0);

    // Has to come last, because it dereferences almost every member without a null test.
    retranslateUi(fenster);
}

// Needs a completed setupUi. It can run again after a language change, but it also resets data
// fields such as fbearbeiter, fleistung and the municipality fields to their placeholders, so
// their values have to be written again afterwards.
void CMurvaskKurzmeldungForm::retranslateUi(QWidget* fenster)
{
    // The translation context is the window's class name, not the name of this form class.
    // Translations are looked up by context and source text, so changing either loses them and the
    // German source text appears.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CMurvaskKurzmeldungWidget", text); };
    fenster->setWindowTitle(tr("Kurzmeldung"));
    textLabel3->setText(tr("Kurzmeldung"));
    // The text is the member's own name and serves as a placeholder until real data replaces it.
    // The same holds for the other texts beginning with a small f, such as "fdatum" and
    // "fanzahlstat".
    funternehmen->setText(tr("funternehmen"));
    fleitstelle->setText(tr("fleitstelle"));
    fberichtButton->setText(tr("&Bericht"));
    // The order matters: setText replaces the button's shortcut with the one from the ampersand,
    // so an explicit shortcut set earlier would be lost.
    fberichtButton->setShortcut(QKeySequence(tr("Alt+B")));
    fschreibberechtigungtxtLabel->setText(tr("Schreibberechtigung"));
    // The box stays without text because the label to its left already describes it.
    fschreibberCheck->setText(QString());
    textLabel4->setText(tr("Zuständiges Regionalzentrum"));
    textLabel6->setText(tr("Bearbeiter:"));
    fbearbeiter->setText(tr("fbearbeiter"));
    textLabel7->setText(tr("Bearbeitungsdatum:"));
    fdatum->setText(tr("fdatum"));
    textLabel10->setText(tr("Störungsbeginn:"));
    textLabel12->setText(tr("Spannungsebene:"));
    checkBox10kV->setText(tr("10 kV"));
    checkBox20kV->setText(tr("20 kV"));
    checkBox30kV->setText(tr("30 kV"));
    checkBox110kV->setText(tr("110 kV"));
    ffartklassLabel->setText(tr("Fehlerart:"));
    textLabel10_2->setText(tr("VU-Beginn:"));
    fanlassklassLabel->setText(tr("Störungsanlass:"));
    fbeschreibungLabel->setText(tr("Fehlerbeschreibung:"));
    UWtextLabel->setText(tr("UW:"));
    UWtextLabel_3_2->setText(tr("Bemerkung:"));
    fuwbemerkung->setText(tr("fuwbemerkung"));
    UWtextLabel_2->setText(tr("Stromkreis:"));
    UWtextLabel_3->setText(tr("Betroffenes Betriebsmittel:"));
    fbetriebsmittel->setText(tr("fbetriebsmittel"));
    UWtextLabel_4->setText(tr("Fehlerstelle/Ort/Straße:"));
    ffehlerstelle->setText(tr("ffehlerstelle"));
    UWtextLabel_4_2->setText(tr("Anzahl betr. Netzstationen:"));
    fanzahlstat->setText(tr("fanzahlstat"));
    UWtextLabel_4_3->setText(tr("Anzahl betr. Kundenstationen:"));
    fanzahlkunde->setText(tr("fanzahlkunde"));
    UWtextLabel_4_3_2->setText(tr("Ausgef. Wirkleistung (MW):"));
    fleistung->setText(tr("fleistung"));
    UWtextLabel_3_3->setText(tr("Betroffene Gemeinden:"));
    fgemeinde->setText(tr("fgemeinde"));
    UWtextLabel_3_3_2->setText(tr("Meldung laut Notfallmanagement-Handbuch erforderlich ?"));
    MeldungJacheckBox->setText(tr("Ja"));
    MeldungNeincheckBox->setText(tr("Nein"));
    UWtextLabel_3_3_3->setText(tr("Wiederversorgung:"));
    UWtextLabel_3_3_3_2->setText(tr("1. Teilversorgung um"));
    UWtextLabel_3_3_3_2_4->setText(tr("2. Teilversorgung um"));
    UWtextLabel_3_3_3_2_5->setText(tr("3. Teilversorgung um"));
    // The bold tags are shown as formatting, since a label detects rich text by itself.
    UWtextLabel_3_3_3_2_5_2->setText(tr("<b>Vollversorgung um</b>"));
    // Rich text collapses ordinary leading spaces, so four non-breaking spaces make the indent.
    // The text is translated once and shared by the four stages.
    const QString gemeinde = tr("<b>&#160;&#160;&#160;&#160;Gemeinde/Ortsteil</b>");
    // The three loops give the matching labels of all stages the same text. A further stage needs
    // its labels added to each list, otherwise they stay empty.
    for (QLabel* l : {UWtextLabel_3_3_3_2_2, UWtextLabel_3_3_3_2_2_3, UWtextLabel_3_3_3_2_2_4,
                      UWtextLabel_3_3_3_2_2_4_2})
        l->setText(tr("Uhr, nach"));
    for (QLabel* l : {UWtextLabel_3_3_3_2_2_2, UWtextLabel_3_3_3_2_2_2_2, UWtextLabel_3_3_3_2_2_2_3,
                      UWtextLabel_3_3_3_2_2_2_3_2})
        l->setText(tr("min"));
    for (QLabel* l : {UWtextLabel_3_3_3_2_3, UWtextLabel_3_3_3_2_3_2, UWtextLabel_3_3_3_2_3_3,
                      UWtextLabel_3_3_3_2_3_3_2})
        l->setText(gemeinde);
    // Placeholders for the three partial stages are numbered; the full restoration gets
    // "fgemeinde", the same text as the field in the details section.
    fwv1gemeinde->setText(tr("fgemeinde1"));
    fwv2gemeinde->setText(tr("fgemeinde2"));
    fwv3gemeinde->setText(tr("fgemeinde3"));
    fwvgemeinde->setText(tr("fgemeinde"));
    // Among the minute fields, this one alone is given a tooltip here.
    fwvspinBox->setToolTip(tr("Gesperrte Datensätze können nicht modifiziert werden"));
    fbeschreibungLabel_2->setText(tr("Bemerkungen:"));
}
