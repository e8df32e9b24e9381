/*
 * Builds the form on which the forwarding steps of a gas fault, their times, the closing times and
 * a remark are entered. setupUi creates the widgets as children of the page, stores their pointers
 * in the ui object and nests three grids in the outer one; small helpers build each repeated row.
 * Tab order, texts and the name-based slot connection follow at the end, because they need the
 * finished widgets. No fault data is read or written here. The page owns the widgets, so the
 * stored pointers must not be used after it is destroyed.
 */
#include "gas/detail/gasweiterleitung_form.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QWidget>

QLabel* erzeuge_formularlabel(QWidget* seite, const char* name, bool fett)
{
    return erzeuge_sektor_label(seite, name, fett);
}

QFrame* erzeuge_trennlinie(QWidget* seite, const char* name)
{
    return erzeuge_sektor_linie(seite, name);
}

// The grid is created without a parent. It gets its owner only when the caller passes it to
// addLayout, so every grid made here has to be added to another layout.
QGridLayout* erzeuge_formulargrid(const char* name)
{
    auto* grid = new QGridLayout();
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSpacing(3);
    return grid;
}

namespace {

// 140 wide, or as wide as the time format needs (seconds, milliseconds).
CDatumLineEdit2* zeitfeld(QWidget* seite, const char* name)
{
    auto* feld = new CDatumLineEdit2(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    // The width is measured once, when the field is created. A size hint of 165 gives 165, one of
    // 120 gives 140. Minimum and maximum are set to the same value, so the layout cannot stretch
    // or squeeze the field, while its height stays free.
    const int breite = qMax(140, feld->sizeHint().width());
    feld->setMinimumSize(breite, 0);
    feld->setMaximumSize(breite, 32767);
    return feld;
}

// The limit of 20 by 20 is only the starting value: retranslateUi raises it for the "C" buttons,
// while the "aZ" buttons keep it.
QPushButton* knopf(QWidget* seite, const char* name)
{
    auto* button = new QPushButton(seite);
    button->setObjectName(QString::fromLatin1(name));
    button->setMaximumSize(20, 20);
    return button;
}

CLineEdit* namensfeld(QWidget* seite, const char* name)
{
    auto* feld = new CLineEdit(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return feld;
}

CComboBox* namensliste(QWidget* seite, const char* name)
{
    auto* liste = new CComboBox(seite, CQString());
    liste->setObjectName(QString::fromLatin1(name));
    liste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Set by property name; in a QComboBox this lets the user type a text that is not in the list.
    liste->setProperty("editable", true);
    return liste;
}

// The widgets of one step row, created from column 0 to column 5.
struct SSchritt {
    // The reference members are bound to the pointers of the ui object, so baue_schritt fills
    // those directly. The braces at each call set the members by position, so a changed order here
    // must be repeated in every call.
    QLabel*& beschriftung;
    // Null marks a row without a list, where the name field takes column 1 alone.
    QGridLayout** grid;
    CLineEdit*& name;
    // Must be non-null whenever grid is, since baue_schritt tests only grid before it writes
    // through this pointer.
    CComboBox** liste;
    QLabel*& um;
    CDatumLineEdit2*& zeit;
    QPushButton*& jetzt;
    QPushButton*& leeren;
};

// The grid row and the number in the object names are separate: row 1 with k = 10 yields
// textLabel10, fan10, ean10, Lum10, fum10, fan10pB and fan10C. The caller must pass the members
// that belong to the same k, as nothing here checks it.
void baue_schritt(QWidget* seite, QGridLayout* schritte, int zeile, int k, const char* gridname,
                  bool liste_zuerst, const SSchritt& s)
{
    const QByteArray nr = QByteArray::number(k);
    // The temporary byte array lives only until the end of this statement, so the called helper
    // may use the name pointer during the call but must not keep it.
    s.beschriftung = erzeuge_formularlabel(seite, QByteArray("textLabel" + nr).constData(), false);
    schritte->addWidget(s.beschriftung, zeile, 0);
    if (s.grid) {
        QGridLayout* grid = erzeuge_formulargrid(gridname);
        *s.grid = grid;
        // Both branches give the same picture, with the name in column 0 and the list in column 1.
        // Only the creation order differs, and with it the place in Qt's default tab chain, which
        // counts for the lists because setupUi does not reorder them.
        if (liste_zuerst) *s.liste = namensliste(seite, QByteArray("ean" + nr).constData());
        s.name = namensfeld(seite, QByteArray("fan" + nr).constData());
        if (!liste_zuerst) *s.liste = namensliste(seite, QByteArray("ean" + nr).constData());
        grid->addWidget(s.name, 0, 0);
        grid->addWidget(*s.liste, 0, 1);
        schritte->addLayout(grid, zeile, 1);
    } else {
        s.name = namensfeld(seite, QByteArray("fan" + nr).constData());
        schritte->addWidget(s.name, zeile, 1);
    }
    s.um = erzeuge_formularlabel(seite, QByteArray("Lum" + nr).constData(), true);
    s.um->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    schritte->addWidget(s.um, zeile, 2);
    s.zeit = zeitfeld(seite, QByteArray("fum" + nr).constData());
    schritte->addWidget(s.zeit, zeile, 3);
    s.jetzt = knopf(seite, QByteArray("fan" + nr + "pB").constData());
    schritte->addWidget(s.jetzt, zeile, 4);
    s.leeren = knopf(seite, QByteArray("fan" + nr + "C").constData());
    schritte->addWidget(s.leeren, zeile, 5);
}

// At least 140 wide; a longer send state (date and time) is not cut.
QLabel* sendestand(QWidget* seite, const char* name)
{
    QLabel* label = erzeuge_formularlabel(seite, name, false);
    label->setMinimumSize(140, 0);
    return label;
}

CDatumLineEdit2* zweite_zeit(QWidget* seite, const char* name)
{
    CDatumLineEdit2* feld = zeitfeld(seite, name);
    // Caps the height at 20, which zeitfeld leaves open.
    feld->setMaximumSize(140, 20);
    return feld;
}

// One closing row: bold caption, time, "aZ" and "C".
void abschlusszeile(QWidget* seite, QGridLayout* grid, int zeile, const char* label, const char* feld,
                    const char* jetzt, const char* leeren, QLabel*& l, CDatumLineEdit2*& f, QPushButton*& j,
                    QPushButton*& c)
{
    l = erzeuge_formularlabel(seite, label, true);
    grid->addWidget(l, zeile, 0);
    f = zeitfeld(seite, feld);
    grid->addWidget(f, zeile, 1);
    j = knopf(seite, jetzt);
    grid->addWidget(j, zeile, 2);
    c = knopf(seite, leeren);
    grid->addWidget(c, zeile, 3);
}

}  // namespace

void ui_GasWeiterleitung::setupUi(QWidget* seite)
{
    // A name already given by the caller is kept.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_GasWeiterleitung"));
    seite->resize(1212, 525);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    // Passing the page as parent installs this grid as its layout. Its rows are: 0 check box, 1
    // steps, 2 line, 3 and 4 closing times, 5 line, 6 remark.
    gridLayout_4 = new QGridLayout(seite);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(3);
    gridLayout_4->setContentsMargins(3, 3, 3, 3);

    cBKeineDaten = new QCheckBox(seite);
    cBKeineDaten->setObjectName(QStringLiteral("cBKeineDaten"));
    cBKeineDaten->setMinimumSize(0, 25);
    gridLayout_4->addWidget(cBKeineDaten, 0, 0);

    // Columns 0 to 5 hold the step itself, columns 6 to 9 the extras of some rows: the send state
    // in rows 0 and 9, a second time with its two buttons in rows 2 and 3. Step 10 sits in row 1,
    // directly below step 1; steps 2 to 9 are in the rows of their own number.
    gridLayout_2 = erzeuge_formulargrid("gridLayout_2");
    QGridLayout* z = gridLayout_2;
    baue_schritt(seite, z, 0, 1, "gridLayout", false,
                 {textLabel1, &gridLayout, fan1, &ean1, Lum1, fum1, fan1pB, fan1C});
    textLabel11 = erzeuge_formularlabel(seite, "textLabel11", false);
    z->addWidget(textLabel11, 0, 6);
    baue_schritt(seite, z, 1, 10, "_3", false, {textLabel10, &_3, fan10, &ean10, Lum10, fum10, fan10pB, fan10C});
    baue_schritt(seite, z, 2, 2, "gridLayout1", true,
                 {textLabel2, &gridLayout1, fan2, &ean2, Lum2, fum2, fan2pB, fan2C});
    textLabel22 = erzeuge_formularlabel(seite, "textLabel22", false);
    z->addWidget(textLabel22, 2, 6);
    fum12 = zweite_zeit(seite, "fum12");
    z->addWidget(fum12, 2, 7);
    fan12pB = knopf(seite, "fan12pB");
    z->addWidget(fan12pB, 2, 8);
    fan12C = knopf(seite, "fan12C");
    z->addWidget(fan12C, 2, 9);
    baue_schritt(seite, z, 3, 3, "gridLayout2", false,
                 {textLabel3, &gridLayout2, fan3, &ean3, Lum3, fum3, fan3pB, fan3C});
    textLabel32 = erzeuge_formularlabel(seite, "textLabel32", false);
    z->addWidget(textLabel32, 3, 6);
    fum13 = zweite_zeit(seite, "fum13");
    z->addWidget(fum13, 3, 7);
    fan13pB = knopf(seite, "fan13pB");
    z->addWidget(fan13pB, 3, 8);
    fan13C = knopf(seite, "fan13C");
    z->addWidget(fan13C, 3, 9);
    baue_schritt(seite, z, 4, 4, "gridLayout3", false,
                 {textLabel4, &gridLayout3, fan4, &ean4, Lum4, fum4, fan4pB, fan4C});
    // Steps 5 to 7 have no list, so grid and list are both null and the grid name is unused.
    baue_schritt(seite, z, 5, 5, "", false, {textLabel5, nullptr, fan5, nullptr, Lum5, fum5, fan5pB, fan5C});
    baue_schritt(seite, z, 6, 6, "", false, {textLabel6, nullptr, fan6, nullptr, Lum6, fum6, fan6pB, fan6C});
    baue_schritt(seite, z, 7, 7, "", false, {textLabel7, nullptr, fan7, nullptr, Lum7, fum7, fan7pB, fan7C});
    baue_schritt(seite, z, 8, 8, "gridLayout4", false,
                 {textLabel8, &gridLayout4, fan8, &ean8, Lum8, fum8, fan8pB, fan8C});
    baue_schritt(seite, z, 9, 9, "gridLayout5", false,
                 {textLabel9, &gridLayout5, fan9, &ean9, Lum9, fum9, fan9pB, fan9C});
    textLabel91 = erzeuge_formularlabel(seite, "textLabel91", false);
    z->addWidget(textLabel91, 9, 6);
    textEndegesendet = sendestand(seite, "textEndegesendet");
    z->addWidget(textEndegesendet, 9, 7);
    textBeginngesendet = sendestand(seite, "textBeginngesendet");
    z->addWidget(textBeginngesendet, 0, 7);

    // Size constraints of the rows.
    fan1->setMinimumSize(180, 0);
    ean1->setMinimumSize(180, 0);
    for (QLabel* um : {Lum1, Lum10}) um->setMaximumSize(30, 32767);
    // The more flexible policy does not enlarge these buttons beyond 20 by 20, as the limit from
    // knopf still applies.
    for (QPushButton* b : {fan1pB, fan10pB}) b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The Minimum policy from namensfeld lets a name field grow in height; these two stop at 45.
    for (CLineEdit* f : {fan3, fan4}) f->setMaximumSize(32767, 45);
    gridLayout_4->addLayout(gridLayout_2, 1, 0, 1, 2);

    spacer_rechts = new QSpacerItem(39, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The outer grid takes ownership of the spacer, so it must not be deleted through the member.
    gridLayout_4->addItem(spacer_rechts, 1, 2);
    line27 = erzeuge_trennlinie(seite, "line27");
    gridLayout_4->addWidget(line27, 2, 0, 1, 2);

    gridLayout6 = erzeuge_formulargrid("gridLayout6");
    abschlusszeile(seite, gridLayout6, 0, "Lgefahrenabwehr", "fgefahrenabwehr", "fgefahrenabwehrpB",
                   "fgefahrenabwehrC", Lgefahrenabwehr, fgefahrenabwehr, fgefahrenabwehrpB, fgefahrenabwehrC);
    abschlusszeile(seite, gridLayout6, 1, "Labgeschlossen", "fabgeschlossen", "fabgeschlossenpB",
                   "fabgeschlossenC", Labgeschlossen, fabgeschlossen, fabgeschlossenpB, fabgeschlossenC);
    abschlusszeile(seite, gridLayout6, 2, "Lum13", "f_um13", "fB_um13", "fC_um13", Lum13, f_um13, fB_um13, fC_um13);
    abschlusszeile(seite, gridLayout6, 3, "Larbeit_erledigt", "farbeit_erledigt", "farbeit_erledigtpB",
                   "farbeit_erledigtC", Larbeit_erledigt, farbeit_erledigt, farbeit_erledigtpB, farbeit_erledigtC);
    // Spans rows 3 and 4, so that the spacer beside it in row 4 can take up the remaining width.
    gridLayout_4->addLayout(gridLayout6, 3, 0, 2, 1);
    spacer_abschluss = new QSpacerItem(705, 88, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_4->addItem(spacer_abschluss, 4, 1);

    line27_2 = erzeuge_trennlinie(seite, "line27_2");
    gridLayout_4->addWidget(line27_2, 5, 0, 1, 2);

    gridLayout_3 = erzeuge_formulargrid("gridLayout_3");
    LMeldungstext = erzeuge_formularlabel(seite, "LMeldungstext", true);
    LMeldungstext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LMeldungstext->setIndent(0);
    gridLayout_3->addWidget(LMeldungstext, 0, 0);
    fMeldungstext = new QTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    fMeldungstext->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fMeldungstext->setMaximumSize(16777215, 60);
    // The remark field spans both rows, next to the caption in row 0 and the template button in
    // row 1.
    gridLayout_3->addWidget(fMeldungstext, 0, 1, 2, 1);
    ftextvorlagepB = new QPushButton(seite);
    ftextvorlagepB->setObjectName(QStringLiteral("ftextvorlagepB"));
    gridLayout_3->addWidget(ftextvorlagepB, 1, 0);
    gridLayout_4->addLayout(gridLayout_3, 6, 0, 1, 2);

    // Runs through the names with their "aZ" buttons first, then the step times, then the closing
    // time. Widgets missing here, such as the lists and the "C" buttons, are not placed by this
    // order.
    QWidget* const reihenfolge[] = {fan1, fan1pB, fan2, fan2pB, fan3, fan3pB, fan4, fan4pB, fan5,
                                    fan5pB, fan6, fan6pB, fan7, fan7pB, fan8pB, fan9pB, fum1, fum2,
                                    fum3, fum4, fum5, fum6, fum7, fum8, fum9, fabgeschlossenpB, fabgeschlossen};
    // Each call puts the second widget behind the first, so the pairs must be set from front to
    // back: fan1 to fan1pB, then fan1pB to fan2, and so on. Another order would break up links
    // already made.
    for (size_t i = 1; i < std::size(reihenfolge); ++i) QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    // Has to come after all widgets exist, because it dereferences their pointers without a check.
    retranslateUi(seite);
    // Connects slots of the page named on_<object name>_<signal> to the children with that object
    // name. It finds only children that already exist, and renaming an object silently drops such
    // a connection.
    QMetaObject::connectSlotsByName(seite);
}

// Can be run again after a language change, but it also sets both send states back to "noch nicht
// gesendet". A caller that has already shown a sent mail must then write that state again.
void ui_GasWeiterleitung::retranslateUi(QWidget* seite)
{
    // The context string is the key under which the translations are looked up; if it changes, the
    // texts stay untranslated until the translation files match.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_GasWeiterleitung", text); };
    seite->setWindowTitle(tr("CGasWeiterleitung"));
    cBKeineDaten->setText(tr("Keine Einträge für Daten aus Weiterleitung"));
    textLabel1->setText(tr("Weitergeleitet Störungsersteinsatz an"));
    textLabel10->setText(tr("Weitergegeben an (2. Person)"));
    textLabel2->setText(tr("Ankunft vor Ort von"));
    textLabel3->setText(tr("Verständigung Störungsbehebung"));
    textLabel4->setText(tr("Verständigung Störungskoordination"));
    textLabel5->setText(tr("Verständigung Polizei"));
    textLabel6->setText(tr("Verständigung Feuerwehr"));
    textLabel7->setText(tr("Verständigung Notarzt"));
    textLabel8->setText(tr("Verständigung zusätzliche Personen"));
    textLabel9->setText(tr("Verständigung zusätzliche Personen"));
    for (QLabel* um : {Lum1, Lum2, Lum3, Lum4, Lum5, Lum6, Lum7, Lum8, Lum9, Lum10}) um->setText(tr("um"));
    textLabel11->setText(tr("Beginn senden"));
    textBeginngesendet->setText(tr("noch nicht gesendet"));
    textLabel22->setText(tr("Tatsächliche Ankunftzeit"));
    textLabel32->setText(tr("Ankunft Entstördienst"));
    textLabel91->setText(tr("Ende senden"));
    textEndegesendet->setText(tr("noch nicht gesendet"));
    for (QPushButton* b : {fan1pB, fan2pB, fan3pB, fan4pB, fan5pB, fan6pB, fan7pB, fan8pB, fan9pB, fan10pB, fan12pB,
                           fan13pB, fgefahrenabwehrpB, fabgeschlossenpB, fB_um13, farbeit_erledigtpB}) {
        b->setText(tr("aZ"));
        b->setToolTip(tr("Aktuelle Zeit übernehmen"));
    }
    for (QPushButton* b : {fan1C, fan2C, fan3C, fan4C, fan5C, fan6C, fan7C, fan8C, fan9C, fan10C, fan12C, fan13C,
                           fgefahrenabwehrC, fabgeschlossenC, fC_um13, farbeit_erledigtC}) {
        b->setText(tr("C"));
        b->setToolTip(tr("Zeit löschen"));
        // The letter needs a little more height than the 20 of the icon buttons.
        b->setMaximumSize(22, 24);
    }
    Lgefahrenabwehr->setText(tr("Zeitpunkt der Gefahrenabwehr"));
    Labgeschlossen->setText(tr("Störungsbehebung abgeschlossen um"));
    Lum13->setText(tr("Lum13"));
    Larbeit_erledigt->setText(tr("Arbeiten erledigt um"));
    // The line break makes the caption two lines high. The minimum height below follows the
    // current font: a line spacing of 16 gives 2 * 16 + 12 = 44. It is not recalculated when the
    // font changes later, only when this method runs again.
    LMeldungstext->setText(tr("Bemerkungstext falls\n30 Minuten überschritten"));
    // Two lines of the bold caption beside the remark field.
    LMeldungstext->setMinimumHeight(2 * LMeldungstext->fontMetrics().lineSpacing() + 12);
    ftextvorlagepB->setText(tr("Vorbelegen mit:"));
}
