/*
 * Builds the window for the first data of a fault: a button row, a network group, a fault group
 * and a legend, stacked in one vertical layout. Helpers create and name single widgets, and
 * setupUi places them in the grids of the two groups. The member pointers can be used only after
 * setupUi. Near its end it stacks the four blocks, links the tab order and calls retranslateUi,
 * which sets the captions and tooltips and empties the line edits.
 */
#include "zevav/entry/zobrelwartewidget_form.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

// Works for types whose constructor needs just the parent. CComboBox, CDatumLineEdit2 and
// CPopupAuswahl are built with further arguments and get their object name separately. The name is
// copied, so a short-lived buffer is enough.
template <class T>
T* erzeuge(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Makes a display field: disabled, so the user can neither type in it nor reach it with Tab. A
// width above 0 fixes the width and centres the text; fxu passes 40 and stays 40 wide. With the
// default 0 the layout decides the width.
QLineEdit* anzeige(QWidget* eltern, const char* name, int breite = 0)
{
    auto* feld = erzeuge<QLineEdit>(eltern, name);
    feld->setEnabled(false);
    if (breite > 0) {
        feld->setAlignment(Qt::AlignCenter);
        feld->setMinimumWidth(breite);
        feld->setMaximumWidth(breite);
    }
    return feld;
}

CPopupAuswahl* auswahl(QWidget* eltern, const char* name)
{
    auto* feld = new CPopupAuswahl(eltern, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    // StrongFocus accepts focus by Tab as well as by click; without the Tab part the field's place
    // in the tab chain would have no effect.
    feld->setFocusPolicy(Qt::StrongFocus);
    feld->setMinimumWidth(300);
    return feld;
}

}  // namespace

// Run this once on a new window, since a widget takes only one layout. Parents own the widgets,
// and the window or group owns the layouts added to it, so nothing here needs a delete.
void ui_zobrelwartewidget::setupUi(QWidget* fenster)
{
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("ui_zobrelwartewidget"));
    fenster->resize(760, 760);

    hauptLayout = new QVBoxLayout(fenster);
    hauptLayout->setObjectName(QStringLiteral("hauptLayout"));
    hauptLayout->setSpacing(6);
    hauptLayout->setContentsMargins(11, 11, 11, 11);

    // The picture, legend and buttons are created first but get their place only when knopfLayout
    // and legendeLayout are filled further down.
    pixmapLabel = erzeuge<QLabel>(fenster, "pixmapLabel");
    pixmapLabel->setScaledContents(true);
    legendeLabel = erzeuge<QLabel>(fenster, "legendeLabel");
    legende1 = erzeuge<QLabel>(fenster, "legende1");
    fWarteButton = erzeuge<QPushButton>(fenster, "fWarteButton");
    fstoerungButton = erzeuge<QPushButton>(fenster, "fstoerungButton");
    fquit = erzeuge<QPushButton>(fenster, "fquit");
    for (QPushButton* knopf : {fWarteButton, fstoerungButton, fquit}) {
        knopf->setFocusPolicy(Qt::StrongFocus);
        knopf->setMinimumWidth(100);
    }

    // Fault group.
    groupBox3 = erzeuge<QGroupBox>(fenster, "groupBox3");
    // The grid has four columns: caption and field on the left, caption and field on the right.
    // Below the line in row 3 most inputs span columns 1 to 3 to use the full width.
    stoerungLayout = new QGridLayout(groupBox3);
    stoerungLayout->setObjectName(QStringLiteral("stoerungLayout"));
    stoerungLayout->setSpacing(6);
    QWidget* g = groupBox3;

    textLabel7 = erzeuge<QLabel>(g, "textLabel7");
    ferstDatum = anzeige(g, "ferstDatum");
    stoerungLayout->addWidget(textLabel7, 0, 0);
    stoerungLayout->addWidget(ferstDatum, 0, 1);

    textLabel6 = erzeuge<QLabel>(g, "textLabel6");
    feAnwender = new CComboBox(g, CQString());
    feAnwender->setObjectName(QStringLiteral("feAnwender"));
    feAnwender->setEnabled(false);
    // Not editable means that the shown name comes from the list. duplicatesEnabled restricts only
    // what a user enters; code can still add the same entry twice.
    feAnwender->setProperty("editable", QVariant(false));
    feAnwender->setProperty("duplicatesEnabled", QVariant(false));
    feAnwender->setMinimumWidth(200);
    telefonLabel = erzeuge<QLabel>(g, "telefonLabel");
    ftelefon = anzeige(g, "ftelefon");
    stoerungLayout->addWidget(textLabel6, 1, 0);
    stoerungLayout->addWidget(feAnwender, 1, 1);
    stoerungLayout->addWidget(telefonLabel, 1, 2);
    stoerungLayout->addWidget(ftelefon, 1, 3);

    bereichLabel = erzeuge<QLabel>(g, "bereichLabel");
    fbereich = anzeige(g, "fbereich");
    mailLabel = erzeuge<QLabel>(g, "mailLabel");
    fmail = anzeige(g, "fmail");
    stoerungLayout->addWidget(bereichLabel, 2, 0);
    stoerungLayout->addWidget(fbereich, 2, 1);
    stoerungLayout->addWidget(mailLabel, 2, 2);
    stoerungLayout->addWidget(fmail, 2, 3);

    // The line is not kept in a member, and neither are beginnLayout and werteLayout; later code
    // can find them only by object name.
    auto* linie = erzeuge<QFrame>(g, "linie");
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    stoerungLayout->addWidget(linie, 3, 0, 1, 4);

    fstoernmrLabel = erzeuge<QLabel>(g, "fstoernmrLabel");
    fstoernmrt = erzeuge<QLabel>(g, "fstoernmrt");
    stoerungLayout->addWidget(fstoernmrLabel, 4, 0);
    stoerungLayout->addWidget(fstoernmrt, 4, 1, 1, 3);

    textLabel10 = erzeuge<QLabel>(g, "textLabel10");
    fTAEdit = new CDatumLineEdit2(g, CQString());
    fTAEdit->setObjectName(QStringLiteral("fTAEdit"));
    fTAEdit->setMinimumWidth(160);
    luhr = erzeuge<QLabel>(g, "luhr");
    aktzeitButton = erzeuge<QPushButton>(g, "aktzeitButton");
    // Joins time, "Uhr" and button in one row; the stretch at its end keeps them together on the
    // left.
    auto* beginnLayout = new QHBoxLayout();
    beginnLayout->setObjectName(QStringLiteral("beginnLayout"));
    beginnLayout->addWidget(fTAEdit);
    beginnLayout->addWidget(luhr);
    beginnLayout->addWidget(aktzeitButton);
    beginnLayout->addStretch(1);
    stoerungLayout->addWidget(textLabel10, 5, 0);
    stoerungLayout->addLayout(beginnLayout, 5, 1, 1, 3);

    fanlassklassLabel = erzeuge<QLabel>(g, "fanlassklassLabel");
    fanlassAuswahl = auswahl(g, "fanlassAuswahl");
    stoerungLayout->addWidget(fanlassklassLabel, 6, 0);
    stoerungLayout->addWidget(fanlassAuswahl, 6, 1, 1, 3);
    fauswirkLabel = erzeuge<QLabel>(g, "fauswirkLabel");
    fauswirkAuswahl = auswahl(g, "fauswirkAuswahl");
    stoerungLayout->addWidget(fauswirkLabel, 7, 0);
    stoerungLayout->addWidget(fauswirkAuswahl, 7, 1, 1, 3);

    UWtextLabel_3_3 = erzeuge<QLabel>(g, "UWtextLabel_3_3");
    fanlage = erzeuge<QLineEdit>(g, "fanlage");
    // The long caption takes all four columns of row 8, and its field follows in row 9 from column
    // 1. The captions in rows 10 and 12 are placed the same way.
    stoerungLayout->addWidget(UWtextLabel_3_3, 8, 0, 1, 4);
    stoerungLayout->addWidget(fanlage, 9, 1, 1, 3);

    UWtextLabel_3_3_3 = erzeuge<QLabel>(g, "UWtextLabel_3_3_3");
    stoerungLayout->addWidget(UWtextLabel_3_3_3, 10, 0, 1, 4);
    schutzLayout = new QGridLayout();
    schutzLayout->setObjectName(QStringLiteral("schutzLayout"));
    lanlage = erzeuge<QLabel>(g, "lanlage");
    labzweig = erzeuge<QLabel>(g, "labzweig");
    lanzahl = erzeuge<QLabel>(g, "lanzahl");
    schutzLayout->addWidget(lanlage, 0, 1);
    schutzLayout->addWidget(labzweig, 0, 2);
    schutzLayout->addWidget(lanzahl, 0, 3);
    // The arrays hold the addresses of the member pointers, so the loop can assign the members
    // themselves. Copies of the pointers would leave the members unset.
    QLabel** zeilen[] = {&lschutz1, &lschutz2, &lschutz3};
    QLineEdit** anlagen[] = {&anlage1, &anlage2, &anlage3};
    QLineEdit** abzweige[] = {&abzweig1, &abzweig2, &abzweig3};
    QSpinBox** anzahlen[] = {&anzahl1, &anzahl2, &anzahl3};
    for (int i = 0; i < 3; ++i) {
        // In the first pass n is "1": lschutz1, anlage1, abzweig1 and anzahl1 are created and go
        // to grid row 1, because row 0 holds the headings. The last pass, with i = 2, fills row 3.
        const QByteArray n = QByteArray::number(i + 1);
        *zeilen[i] = erzeuge<QLabel>(g, QByteArray("lschutz" + n).constData());
        (*zeilen[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *anlagen[i] = erzeuge<QLineEdit>(g, QByteArray("anlage" + n).constData());
        *abzweige[i] = erzeuge<QLineEdit>(g, QByteArray("abzweig" + n).constData());
        *anzahlen[i] = erzeuge<QSpinBox>(g, QByteArray("anzahl" + n).constData());
        schutzLayout->addWidget(*zeilen[i], i + 1, 0);
        schutzLayout->addWidget(*anlagen[i], i + 1, 1);
        schutzLayout->addWidget(*abzweige[i], i + 1, 2);
        schutzLayout->addWidget(*anzahlen[i], i + 1, 3);
    }
    // The two text columns share spare width equally; the number and the count column get none of
    // it.
    schutzLayout->setColumnStretch(1, 1);
    schutzLayout->setColumnStretch(2, 1);
    stoerungLayout->addLayout(schutzLayout, 11, 1, 1, 3);

    fbeschreibungLabel = erzeuge<QLabel>(g, "fbeschreibungLabel");
    fbeschreibungLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    behebungEdit = erzeuge<QLineEdit>(g, "behebungEdit");
    stoerungLayout->addWidget(fbeschreibungLabel, 12, 0, 1, 4);
    stoerungLayout->addWidget(behebungEdit, 13, 1, 1, 3);

    fbeschreibungLabel_2 = erzeuge<QLabel>(g, "fbeschreibungLabel_2");
    fbeschreibungLabel_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bemerkungentextEdit = erzeuge<QTextEdit>(g, "bemerkungentextEdit");
    // Pasted text loses its formatting, so the report stays plain text.
    bemerkungentextEdit->setAcceptRichText(false);
    bemerkungentextEdit->setMinimumHeight(90);
    stoerungLayout->addWidget(fbeschreibungLabel_2, 14, 0);
    stoerungLayout->addWidget(bemerkungentextEdit, 14, 1, 1, 3);
    // Both field columns grow at the same rate, and the caption columns take no share of the spare
    // width.
    stoerungLayout->setColumnStretch(1, 1);
    stoerungLayout->setColumnStretch(3, 1);

    // Network group.
    groupBox2 = erzeuge<QGroupBox>(fenster, "groupBox2");
    netzLayout = new QGridLayout(groupBox2);
    netzLayout->setObjectName(QStringLiteral("netzLayout"));
    netzLayout->setSpacing(6);
    QWidget* n = groupBox2;
    fnetzbetrtxtLabel = erzeuge<QLabel>(n, "fnetzbetrtxtLabel");
    fnetzbetrnr = erzeuge<QLabel>(n, "fnetzbetrnr");
    fberichtjahrtxtLabel = erzeuge<QLabel>(n, "fberichtjahrtxtLabel");
    fberichtjahr = erzeuge<QLabel>(n, "fberichtjahr");
    netzLayout->addWidget(fnetzbetrtxtLabel, 0, 0);
    netzLayout->addWidget(fnetzbetrnr, 0, 1);
    netzLayout->addWidget(fberichtjahrtxtLabel, 0, 2);
    netzLayout->addWidget(fberichtjahr, 0, 3);
    fnetztxtLabel = erzeuge<QLabel>(n, "fnetztxtLabel");
    fnetznmr = erzeuge<QLabel>(n, "fnetznmr");
    netzLayout->addWidget(fnetztxtLabel, 1, 0);
    netzLayout->addWidget(fnetznmr, 1, 1);
    auto* werteLayout = new QHBoxLayout();
    werteLayout->setObjectName(QStringLiteral("werteLayout"));
    fnetzalgLabel = erzeuge<QLabel>(n, "fnetzalgLabel");
    fxu = anzeige(n, "fxu", 40);
    fxlLabel = erzeuge<QLabel>(n, "fxlLabel");
    fxl = anzeige(n, "fxl", 40);
    fxsLabel = erzeuge<QLabel>(n, "fxsLabel");
    fxs = anzeige(n, "fxs", 40);
    fxeLabel = erzeuge<QLabel>(n, "fxeLabel");
    fxe = anzeige(n, "fxe", 40);
    // The list type is spelled out because labels and line edits mixed in a bare brace list give
    // no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{fnetzalgLabel, fxu, fxlLabel, fxl, fxsLabel, fxs, fxeLabel, fxe})
        werteLayout->addWidget(w);
    werteLayout->addStretch(1);
    // Spans columns 2 to 4. Column 4 is otherwise empty and has the grid's only stretch, so spare
    // width goes there and does not pull the captions of row 0 apart.
    netzLayout->addLayout(werteLayout, 1, 2, 1, 3);
    netzLayout->setColumnStretch(4, 1);

    knopfLayout = new QHBoxLayout();
    knopfLayout->setObjectName(QStringLiteral("knopfLayout"));
    knopfLayout->addWidget(pixmapLabel);
    // The stretch keeps the picture at the left edge and moves the three buttons to the right.
    knopfLayout->addStretch(1);
    knopfLayout->addWidget(fWarteButton);
    knopfLayout->addWidget(fstoerungButton);
    knopfLayout->addWidget(fquit);
    legendeLayout = new QHBoxLayout();
    legendeLayout->setObjectName(QStringLiteral("legendeLayout"));
    legendeLayout->addWidget(legendeLabel);
    legendeLayout->addWidget(legende1);
    legendeLayout->addStretch(1);

    // These calls decide the order from top to bottom. Only groupBox3 has a stretch factor, so
    // extra window height goes to the fault group.
    hauptLayout->addLayout(knopfLayout);
    hauptLayout->addWidget(groupBox2);
    hauptLayout->addWidget(groupBox3, 1);
    hauptLayout->addLayout(legendeLayout);

    // The 25 widgets give 24 links, each putting a widget behind its predecessor, so the array
    // order is the Tab order. The display fields at the end are disabled, and Tab passes over them
    // until something enables them. The same holds for feAnwender at the start, so fTAEdit comes
    // first while that is disabled.
    QWidget* kette[] = {feAnwender, fTAEdit,  fanlassAuswahl, fauswirkAuswahl, fanlage,   anlage1,
                        abzweig1,   anzahl1,  anlage2,        abzweig2,        anzahl2,   anlage3,
                        abzweig3,   anzahl3,  behebungEdit,   bemerkungentextEdit, fstoerungButton,
                        fxu,        fxl,      fxs,            fxe,             ferstDatum, ftelefon,
                        fbereich,   fmail};
    for (size_t i = 1; i < sizeof(kette) / sizeof(kette[0]); ++i) QWidget::setTabOrder(kette[i - 1], kette[i]);

    // Has to come after the last widget is created, since the texts are set through the member
    // pointers.
    retranslateUi(fenster);
    QMetaObject::connectSlotsByName(fenster);
}

// Call this before the window is filled. A later call renews the translated texts, but it also
// resets value labels such as fstoernmrt and empties the line edits in the last loop, typed input
// included.
void ui_zobrelwartewidget::retranslateUi(QWidget* fenster)
{
    // The first argument is the lookup context and has to stay the same as in the translation
    // files; a text without a translation comes back unchanged.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_zobrelwartewidget", text); };
    fenster->setWindowTitle(tr("Wartenmodus"));
    fWarteButton->setText(tr("Weiter HSL"));
    // The break tag makes Qt treat the tooltip as rich text; a translation has to keep it to get
    // the same line break.
    fWarteButton->setToolTip(tr("Nach Speichern und Bericht<BR>Fenster schließen"));
    fstoerungButton->setText(tr("Weiter BS"));
    fstoerungButton->setToolTip(
        tr("Nach Speichern und Bericht,<BR>Fenster schließen,<BR>weitere Dateneingabe in der Störungsmaske"));
    fquit->setText(tr("Abbrechen"));
    fquit->setToolTip(tr("Dateneingabe abbrechen,<BR>Fenster schliessen,<BR>Störung löschen"));
    // Comes after the setText calls, because setText turns an ampersand in the text into a
    // shortcut and a translation might contain one. The empty key sequence removes it again.
    for (QPushButton* knopf : {fWarteButton, fstoerungButton, fquit}) {
        knopf->setShortcut(QKeySequence());
        knopf->setWhatsThis(QString());
    }

    groupBox2->setTitle(tr("Die Zuordnung der Störungs- bzw. Ereignisdaten erfolgt zum Netz:"));
    fnetzbetrtxtLabel->setText(tr("EVU-Nr. XN:"));
    fnetzbetrnr->setText(tr("W-4711-1"));
    fberichtjahrtxtLabel->setText(tr("Berichtsjahr:"));
    fberichtjahr->setText(tr("2003"));
    fnetztxtLabel->setText(tr("Netz-Nr. N:"));
    fnetznmr->setText(tr("Netz-Nr_N"));
    fnetzalgLabel->setText(tr("Allgemeine Netzdaten:     XU:"));
    fxlLabel->setText(tr("XL:"));
    fxsLabel->setText(tr("XS:"));
    fxeLabel->setText(tr("XE:"));

    groupBox3->setTitle(tr("Rumpfdaten zur Störung bzw. zum Ereignis:"));
    textLabel7->setText(tr("Datum der Ersterfassung:"));
    textLabel6->setText(tr("Sachbearbeiter:"));
    feAnwender->setToolTip(tr("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    telefonLabel->setText(tr("Telefonnummer:"));
    bereichLabel->setText(tr("Bereich:"));
    mailLabel->setText(tr("EMail:"));
    fstoernmrLabel->setText(tr("Störungsnr. O:"));
    fstoernmrt->setText(tr("1110200351735153720-W"));
    textLabel10->setText(tr("Störungsbeginn TA:"));
    luhr->setText(tr("Uhr"));
    // The button has no text, so within this form only the tooltip tells what it does.
    aktzeitButton->setText(QString());
    aktzeitButton->setToolTip(tr("aktuelle Zeit übernehmen"));
    fanlassklassLabel->setText(tr("Störungsanlass A:"));
    fauswirkLabel->setText(tr("Störungsauswirkung B:"));
    UWtextLabel_3_3->setText(tr("Ort der Störung bzw. ausgeschaltetes Betriebsmittel (z.B. Anlage und Abzweig):"));
    UWtextLabel_3_3_3->setText(tr("Bezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:"));
    lanlage->setText(tr("Anlage"));
    labzweig->setText(tr("Abzweig"));
    lanzahl->setText(tr("Anzahl"));
    lanzahl->setToolTip(tr("Anzahl der Kurzschlussabschaltungen"));
    lschutz1->setText(tr("1."));
    lschutz2->setText(tr("2."));
    lschutz3->setText(tr("3."));
    for (QSpinBox* anzahl : {anzahl1, anzahl2, anzahl3})
        anzahl->setToolTip(tr("Anzahl der Kurzschlussabschaltungen"));
    fbeschreibungLabel->setText(tr("Störungsbehebung erfolgte durch:"));
    fbeschreibungLabel_2->setText(tr("Störungsbericht:"));
    legendeLabel->setText(tr("Legende:"));
    legende1->setText(tr("Diese Angaben werden in den Bemerkungen zur Störung / zum Ereignis abgelegt."));

    // Empties sixteen line edits. The spin boxes, bemerkungentextEdit, fTAEdit and the selection
    // fields are not in this list and keep their content.
    for (QLineEdit* feld : {fxu, fxl, fxs, fxe, ferstDatum, ftelefon, fbereich, fmail, fanlage, anlage1, anlage2,
                            anlage3, abzweig1, abzweig2, abzweig3, behebungEdit})
        feld->setText(QString());
}
