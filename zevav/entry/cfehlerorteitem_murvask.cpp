/*
 * Edits one place in the network of a fault: substation, network group, circuit, two stations,
 * rated power and a maintenance-strategy tick. One of three setters picks the mode:
 * setze_fehlerort binds a record that the slots write at once, while setze_versorgungsstufe and
 * setze_stoerung turn the form into a picker that reports changes through wert_geandert_signal.
 * The lists come from ffe_ms and build on each other: the substation gives groups and circuits,
 * substation and circuit together give the stations. The flag faktualisierung keeps programmatic
 * fills from being taken for user input. At the end two item kinds are registered with their
 * factories.
 */
#include "zevav/entry/cfehlerorteitem_murvask.h"

#include "zevav/entry/cfehlerorteitem_ns_murvask.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <set>

namespace {

// Serves as translation context, object name, window title and origin passed to fang_element.
// Texts are looked up under this context, so changing it detaches existing translations.
const char* const KLASSE = "CFehlerorteItem_murvask";

QString tr_item(const char* text) { return QCoreApplication::translate(KLASSE, text); }

// Key before the first tab, name after it; each empty when absent.
void teile(const QString& eintrag, QString& schluessel, QString& name)
{
    // An entry "12<tab>Nord" gives key "12" and name "Nord"; "12" alone gives key "12" and an
    // empty name. A second tab is not split again and stays in the name.
    const int tab = eintrag.indexOf(QLatin1Char('\t'));
    schluessel = tab < 0 ? eintrag : eintrag.left(tab);
    name = tab < 0 ? QString() : eintrag.mid(tab + 1);
}

// Restores the updating flag on every way out.
class CAktualisierung {
public:
    // The earlier value is kept so that guards can nest. When setze_fehlerort has already raised
    // the flag, the guard in fuelle_zwischenstat puts back true, not false, and the rest of the
    // filling stays protected.
    explicit CAktualisierung(bool& flag) : fflag(flag), falt(flag) { fflag = true; }
    ~CAktualisierung() { fflag = falt; }

private:
    bool& fflag;
    bool falt;
};

CLineEdit* eingabe(QWidget* eltern, const char* name, int min, int max)
{
    auto* e = new CLineEdit(eltern, CQString(name));
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(min);
    e->setMaximumWidth(max);
    return e;
}

QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Cause codes for which another maintenance strategy could have prevented
// the fault.
bool ist_strategieursache(const std::string& code)
{
    // Whole codes are compared, not prefixes: "41" is a hit, while "4", "410" and an empty code
    // are not. The set is built once, on the first call.
    static const std::set<std::string> codes{"11", "12", "20", "30", "41", "42", "43", "61", "62"};
    return codes.count(code) > 0;
}

}  // namespace

// The order matters: baue_form creates the widgets that the colouring and verbinde then use. The
// four menus are children of the item because QPushButton::setMenu does not take ownership of a
// menu.
CFehlerorteItem_murvask::CFehlerorteItem_murvask(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    baue_form();
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    setze_hintergrundfarbe(cuwswBox, farbe);
    for (CLineEdit* e : {fnetzgrpEdit, fstkabkEdit, fstkbezeichnungEdit, fzwischenstatEdit, fundstatEdit}) {
        setze_hintergrundfarbe(e, farbe);
        e->setze_normalfarbe(farbe);
    }
    setze_hintergrundfarbe(fstrategieBox, farbe);
    csrBox->setValidator(new CDoubleValidator(0, 99999, 6, csrBox));
    fnetzgrp_menue = new CQMenu(this);
    fstkabk_menue = new CQMenu(this);
    fundstat_menue = new CQMenu(this);
    fzwischenstat_menue = new CQMenu(this);
    verbinde();
}

CFehlerorteItem_murvask::~CFehlerorteItem_murvask() = default;

// Builds the form in code. The grid pairs a label or button in columns 0 and 2 with its field in
// columns 1 and 3; the strategy tick sits in a row of its own below. The widgets get the item as
// parent, so Qt deletes them with it. The setters later hide what their mode does not use and
// change some of the texts.
void CFehlerorteItem_murvask::baue_form()
{
    setObjectName(QLatin1String(KLASSE));
    setWindowTitle(QLatin1String(KLASSE));
    resize(775, 130);
    setMinimumHeight(130);
    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);
    fnrLabel = beschriftung(this, "fnrLabel");
    fnrLabel->setMinimumWidth(20);
    aussen->addWidget(fnrLabel);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(line1);
    auto* rechts = new QVBoxLayout;
    aussen->addLayout(rechts, 1);
    gridLayout1 = new QGridLayout;
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    rechts->addLayout(gridLayout1);

    fuwswLabel = beschriftung(this, "fuwswLabel");
    cuwswBox = new CComboBox(true, this, CQString("cuwswBox"));
    cuwswBox->setMinimumWidth(160);
    cuwswBox->setMaximumWidth(250);
    fnetzgrpButton = knopf(this, "fnetzgrpButton");
    fnetzgrpEdit = eingabe(this, "fnetzgrpEdit", 160, 250);
    fstkabkButton = knopf(this, "fstkabkButton");
    fstkabkEdit = eingabe(this, "fstkabkEdit", 160, 250);
    fstkbezLabel = beschriftung(this, "fstkbezLabel");
    fstkbezeichnungEdit = eingabe(this, "fstkbezeichnungEdit", 150, 1000);
    fzwischenstatButton = knopf(this, "fzwischenstatButton");
    fzwischenstatEdit = eingabe(this, "fzwischenstatEdit", 160, 250);
    fundstatButton = knopf(this, "fundstatButton");
    fundstatEdit = eingabe(this, "fundstatEdit", 150, 1000);
    fsrLabel = beschriftung(this, "fsrLabel");
    csrBox = new CComboBox(true, this, CQString("csrBox"));
    csrBox->setMinimumWidth(160);
    csrBox->setMaximumWidth(250);
    fstationslistepB = knopf(this, "fstationslistepB");

    gridLayout1->addWidget(fuwswLabel, 0, 0);
    gridLayout1->addWidget(cuwswBox, 0, 1);
    gridLayout1->addWidget(fnetzgrpButton, 0, 2);
    gridLayout1->addWidget(fnetzgrpEdit, 0, 3);
    gridLayout1->addWidget(fstkabkButton, 1, 0);
    gridLayout1->addWidget(fstkabkEdit, 1, 1);
    gridLayout1->addWidget(fstkbezLabel, 1, 2);
    gridLayout1->addWidget(fstkbezeichnungEdit, 1, 3);
    gridLayout1->addWidget(fzwischenstatButton, 2, 0);
    gridLayout1->addWidget(fzwischenstatEdit, 2, 1);
    gridLayout1->addWidget(fundstatButton, 2, 2);
    gridLayout1->addWidget(fundstatEdit, 2, 3);
    gridLayout1->addWidget(fsrLabel, 3, 0);
    gridLayout1->addWidget(csrBox, 3, 1);
    gridLayout1->addWidget(fstationslistepB, 3, 3);

    auto* strategie = new QHBoxLayout;
    fstategieLabel = beschriftung(this, "fstategieLabel");
    fstrategieBox = new QCheckBox(this);
    fstrategieBox->setObjectName(QStringLiteral("fstrategieBox"));
    strategie->addWidget(fstategieLabel);
    strategie->addWidget(fstrategieBox);
    strategie->addStretch(1);
    rechts->addLayout(strategie);

    fuwswLabel->setText(tr_item("UW / SW bzw. BZ"));
    fuwswLabel->setToolTip(tr_item("Auswahl UW /SW bzw. BZ"));
    fnetzgrpButton->setText(tr_item("Netzgruppe"));
    fstkabkButton->setText(tr_item("STK- / Feld-Nr. bzw. Ort"));
    fstkbezLabel->setText(tr_item("STK- / Feld-Bezeichnung"));
    fzwischenstatButton->setText(tr_item("zwischen Station"));
    fundstatButton->setText(tr_item("und Station"));
    fsrLabel->setText(tr_item("Inst. Sr [MVA]"));
    fstationslistepB->setText(tr_item("Stationsliste"));
    const QString liste = tr_item("Aufruf der Excel-Stationsliste");
    fstationslistepB->setToolTip(liste);
    fstationslistepB->setStatusTip(liste);
    fstationslistepB->setWhatsThis(liste);
    fstategieLabel->setText(tr_item("Strategieabhängigkeit"));
    fstrategieBox->setToolTip(tr_item("Ja = andere Instandhaltungsstrategie könnte Fehler verhindern"));
}

// Connects the widgets to the slots. QLineEdit::textChanged also fires when code changes the text,
// so a fill reaches the same slots as typing; they tell the two apart by faktualisierung. With the
// item as context object the connections end when it is destroyed.
void CFehlerorteItem_murvask::verbinde()
{
    // QOverload picks the int variant, since activated also has a text overload in Qt 5. Choosing
    // an entry of an editable box can fire both this signal and editTextChanged; cuwswSlot then
    // repeats the same work with the same text.
    connect(cuwswBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cuwswTextSlot(); });
    connect(cuwswBox, &QComboBox::editTextChanged, this, [this](const QString&) { cuwswTextSlot(); });
    connect(fnetzgrpEdit, &QLineEdit::textChanged, this, [this](const QString&) { fnetzgrpTextSlot(); });
    connect(fnetzgrpButton, &QPushButton::clicked, this, [this] { fnetzgrpButtonSlot(); });
    connect(fstkabkButton, &QPushButton::clicked, this, [this] { fstkabkButtonSlot(); });
    connect(fstkbezeichnungEdit, &QLineEdit::textChanged, this, [this](const QString&) { fstkbezeichnungTextSlot(); });
    connect(fstkabkEdit, &QLineEdit::textChanged, this, [this](const QString&) { fstkabkTextSlot(); });
    connect(fzwischenstatButton, &QPushButton::clicked, this, [this] { bzwischenstatSlot(); });
    connect(fzwischenstatEdit, &QLineEdit::textChanged, this, [this](const QString&) { fzwischenstatTextSlot(); });
    connect(fundstatButton, &QPushButton::clicked, this, [this] { bundstatSlot(); });
    connect(fundstatEdit, &QLineEdit::textChanged, this, [this](const QString&) { fundstatTextSlot(); });
    connect(fstrategieBox, &QCheckBox::toggled, this, [this](bool an) { strategieSlot(an); });
    connect(csrBox, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { csrSlot(i); });
    connect(csrBox, &QComboBox::editTextChanged, this, [this](const QString&) { csrTextSlot(); });
    connect(fstationslistepB, &QPushButton::clicked, this, [this] { fstationslisteSlot(); });
}

// ---- state ----

bool CFehlerorteItem_murvask::darf_schreiben() const
{
    // Condition for each write into the bound record: fault-location mode, a record, an active
    // item and a fault that is not write-protected. A record without a fault may be written.
    // Outside fault-location mode the result is false, so an ffehlerort left from an earlier
    // binding is not touched.
    return ffehlerortmodus && ffehlerort && faktiv && (!fstoerung || !fstoerung->ist_schreibgeschuetzt());
}

// Decides whether the widgets are open, which differs from darf_schreiben: it holds in every mode
// and asks for the write rights of the fault. Write protection counts in fault-location mode
// alone. Without a fault, being active is enough.
bool CFehlerorteItem_murvask::darf_aendern() const
{
    if (!faktiv) return false;
    if (ffehlerortmodus && fstoerung && fstoerung->ist_schreibgeschuetzt()) return false;
    return !fstoerung || fstoerung->ist_schreibrechte();
}

CQString CFehlerorteItem_murvask::uw_text() const { return CQString(cuwswBox->currentText()); }

// Network number of the fault, needed to look up station names. Empty when there is no fault or it
// has no base record.
CQString CFehlerorteItem_murvask::netz_text() const
{
    if (!fstoerung) return CQString();
    const auto netz = fstoerung->gib_gg();
    return netz ? netz->schluessel.netz_nr : CQString();
}

void CFehlerorteItem_murvask::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

// Opens or closes the input widgets. A button whose list is empty stays closed even when the item
// is active, and the button for the second station opens in fault-location mode alone.
void CFehlerorteItem_murvask::setze_aktiv(bool aaktiv)
{
    // Must be set before darf_aendern is called, because that method reads faktiv. The value also
    // outlasts this call: after setze_aktiv(false) darf_schreiben refuses until the item is
    // activated again.
    faktiv = aaktiv;
    const bool offen = aaktiv && darf_aendern();
    fzwischenstatButton->setEnabled(offen && fpop_anzahl > 0);
    fundstatButton->setEnabled(offen && fpop_anzahl > 0 && ffehlerortmodus);
    fstkabkButton->setEnabled(offen && fstkabk_anzahl > 0);
    fnetzgrpButton->setEnabled(offen && fnetzgrp_anzahl > 0);
    cuwswBox->setEnabled(offen);
    csrBox->setEnabled(offen);
    fstrategieBox->setEnabled(offen);
    for (CLineEdit* e : {fnetzgrpEdit, fstkabkEdit, fstkbezeichnungEdit, fzwischenstatEdit, fundstatEdit})
        e->setEnabled(offen);
}

// ---- menus and dialogs ----

void CFehlerorteItem_murvask::baue_menue(CQMenu* amenue, const QStringList& aeintraege, QObject* aziel,
                                         void (CFehlerorteItem_murvask::*aslot)(int))
{
    // Replaces the whole content of a menu. Each action carries its list index twice, as data for
    // menue_text and in the lambda that calls the slot, so the index fits the list passed here and
    // no later one.
    amenue->clear();
    // The cast is unchecked: aziel has to be an item of this class, as it is in the calls here,
    // which pass this.
    auto* item = static_cast<CFehlerorteItem_murvask*>(aziel);
    for (int i = 0; i < aeintraege.size(); ++i) {
        QAction* a = amenue->addAction(aeintraege[i]);
        a->setData(i);
        QObject::connect(a, &QAction::triggered, item, [item, aslot, i] { (item->*aslot)(i); });
    }
}

// Finds the text by the index stored in the action, not by its position in the menu. An unknown
// index gives an empty text, which the callers would take over as an empty choice.
QString CFehlerorteItem_murvask::menue_text(const CQMenu* amenue, int aid)
{
    for (QAction* a : amenue->actions())
        if (a->data().isValid() && a->data().toInt() == aid) return a->text();
    return QString();
}

// Gives a fresh selection table and deletes the previous one. The table stays alive after its
// modal run, so the caller can still read the chosen columns; the next call or the destruction of
// the item removes it.
CAuswahlTabelle* CFehlerorteItem_murvask::neue_auswahl(int aspalten)
{
    delete fauswahl.data();
    fauswahl = new CAuswahlTabelle(aspalten, this);
    return fauswahl;
}

void CFehlerorteItem_murvask::zeige_station(CLineEdit* aedit, const CQString& aname, const CQString& akenn)
{
    aedit->setze_text(aname);
    aedit->setToolTip(akenn);
}

// ---- fill operations ----

bool CFehlerorteItem_murvask::fuelle_uwsw(const CQString& atext)
{
    // Reloads the substations and tells whether atext is among them. Nothing is selected here: the
    // callers insert a missing text themselves and then make it current. Without ffe_ms the list
    // is empty and the answer is false.
    CAktualisierung a(faktualisierung);
    // Clearing and filling the box would otherwise announce each intermediate text as if the user
    // had changed the substation.
    const QSignalBlocker sperre(cuwswBox);
    cuwswBox->clear();
    const QStringList uws = ffe_ms ? ffe_ms->gib_umspannwerke() : QStringList();
    cuwswBox->addItems(uws);
    return uws.contains(atext);
}

bool CFehlerorteItem_murvask::fuelle_netzgrp_menue(const CQString& atext)
{
    // The groups depend on the substation shown in the box, so that has to be set before this
    // call. The button is closed first and opened again when there are entries and changes are
    // allowed.
    fnetzgrpButton->setEnabled(false);
    const QStringList gruppen = ffe_ms ? ffe_ms->gib_netzgruppen_liste(uw_text()) : QStringList();
    fnetzgrp_anzahl = gruppen.size();
    // The count decides how the button works: with 1 to 15 groups it carries a menu, with 16 or
    // more it has none and fnetzgrpButtonSlot opens a table, with 0 it stays closed.
    if (fnetzgrp_anzahl >= 1 && fnetzgrp_anzahl <= 15) {
        baue_menue(fnetzgrp_menue, gruppen, this, &CFehlerorteItem_murvask::cnetzgrpSlot);
        fnetzgrpButton->setMenu(fnetzgrp_menue);
    } else {
        fnetzgrpButton->setMenu(nullptr);
    }
    if (darf_aendern()) fnetzgrpButton->setEnabled(fnetzgrp_anzahl > 0);
    return gruppen.contains(atext);
}

bool CFehlerorteItem_murvask::fuelle_stkabk_menue(const CQString& atext)
{
    // Works like fuelle_netzgrp_menue, with the circuits of the shown substation and the same
    // limit of 15. From 16 entries on, the click goes to fstkabkButtonSlot and its table.
    fstkabkButton->setEnabled(false);
    const QStringList eintraege = ffe_ms ? ffe_ms->gib_stk_popliste(uw_text()) : QStringList();
    fstkabk_anzahl = eintraege.size();
    if (fstkabk_anzahl >= 1 && fstkabk_anzahl <= 15) {
        baue_menue(fstkabk_menue, eintraege, this, &CFehlerorteItem_murvask::cstkbezeichnungSlot);
        fstkabkButton->setMenu(fstkabk_menue);
    } else {
        fstkabkButton->setMenu(nullptr);
    }
    if (darf_aendern()) fstkabkButton->setEnabled(fstkabk_anzahl > 0);
    return eintraege.contains(atext);
}

void CFehlerorteItem_murvask::fuelle_zwischenstat(const CQString& aname)
{
    CAktualisierung a(faktualisierung);
    // An empty name means that the text is to stay as it is, so a pure refresh of the list keeps
    // what the user sees. Whoever wants an empty field has to clear it explicitly.
    if (!aname.isEmpty()) fzwischenstatEdit->setze_text(aname);
    fzwischenstatButton->setEnabled(false);
    // For a high-voltage fault in fault-location mode no station list is loaded, and the button
    // stays closed.
    if (ffehlerortmodus && fstoerung && fstoerung->ist_hochspannung()) return;
    // Needs the substation and the circuit already in their widgets. The list and its count are
    // kept in members because the menus and tables of both stations use them; here a menu serves
    // up to 20 entries, a table from 21 on.
    fstat_popliste = ffe_ms ? ffe_ms->gib_stat_popliste(uw_text(), fstkabkEdit->gib_text()) : QStringList();
    fpop_anzahl = fstat_popliste.size();
    if (fpop_anzahl >= 1 && fpop_anzahl <= 20) {
        baue_menue(fzwischenstat_menue, fstat_popliste, this, &CFehlerorteItem_murvask::czwischenstatSlot);
        fzwischenstatButton->setMenu(fzwischenstat_menue);
    } else {
        fzwischenstatButton->setMenu(nullptr);
    }
    if (darf_aendern()) fzwischenstatButton->setEnabled(fpop_anzahl > 0);
}

void CFehlerorteItem_murvask::fuelle_undstat(const CQString& aname)
{
    // Has to run after fuelle_zwischenstat, since it loads no list of its own and offers the
    // entries found there. Outside fault-location mode it sets the text at most and leaves the
    // button closed, because the field then holds the station code.
    CAktualisierung a(faktualisierung);
    if (!aname.isEmpty()) fundstatEdit->setze_text(aname);
    fundstatButton->setEnabled(false);
    if (!ffehlerortmodus || !fstoerung || fstoerung->ist_hochspannung()) return;
    if (fpop_anzahl >= 1 && fpop_anzahl <= 20) {
        baue_menue(fundstat_menue, fstat_popliste, this, &CFehlerorteItem_murvask::cundstatSlot);
        fundstatButton->setMenu(fundstat_menue);
    } else {
        fundstatButton->setMenu(nullptr);
    }
    if (darf_aendern()) fundstatButton->setEnabled(fpop_anzahl > 0);
}

bool CFehlerorteItem_murvask::fuelle_sr(const CQString& atext)
{
    bool gefunden = false;
    {
        CAktualisierung a(faktualisierung);
        const QSignalBlocker sperre(csrBox);
        csrBox->clear();
        // Three widgets feed this query, so substation, circuit and station code have to be in
        // place beforehand. The station code is taken from fundstatEdit.
        const QStringList werte =
            ffe_ms ? ffe_ms->gib_sr_liste(uw_text(), fstkabkEdit->gib_text(), fundstatEdit->gib_text()) : QStringList();
        csrBox->addItems(werte);
        gefunden = werte.contains(atext);
    }
    // The flag is cleared whatever it was before, unlike with the guard above. A caller that is
    // still filling has to raise it again, as setze_versorgungsstufe does.
    faktualisierung = false;
    // Reports the new list as a changed value outside fault-location mode. During
    // setze_versorgungsstufe the item's signals are blocked, so nothing gets out.
    csrSlot(0);
    return gefunden;
}

void CFehlerorteItem_murvask::aktualisiere_stationen()
{
    // Refreshes what depends on the circuit, with empty names so that the shown station texts
    // stay. The first station comes before the second because it loads the list for both. The
    // rated powers are offered outside fault-location mode alone.
    if (fstoerung && fstoerung->ist_hochspannung()) return;
    fuelle_zwischenstat(CQString());
    fuelle_undstat(CQString());
    if (!ffehlerortmodus) fuelle_sr(CQString());
}

void CFehlerorteItem_murvask::pruefe_handeingabe()
{
    // Checks a typed circuit against the list. Key and name must both belong to the same entry:
    // with "12<tab>Nord", key "12" and name "Nor" close both station buttons, and the final "d"
    // makes the pair match and loads the stations again.
    const QString schluessel = fstkabkEdit->gib_text();
    const QString lang = fstkbezeichnungEdit->gib_text();
    qDebug() << QStringLiteral("Hand: key:%1: lang:%2:").arg(schluessel, lang);
    const QStringList eintraege = ffe_ms ? ffe_ms->gib_stk_popliste(uw_text()) : QStringList();
    for (const QString& e : eintraege) {
        QString k, n;
        teile(e, k, n);
        if (k == schluessel && n == lang) {
            aktualisiere_stationen();
            return;
        }
    }
    // No entry matches, so the station list still belongs to an earlier circuit and must not be
    // offered.
    fzwischenstatButton->setEnabled(false);
    fundstatButton->setEnabled(false);
}

bool CFehlerorteItem_murvask::suche_station_in_versorgungsstufen(CQString& astat) const
{
    // Looks for the first supply stage whose station code is known to ffe_ms; stages without a
    // code are passed over. On false astat keeps its value, which the callers rely on when they go
    // on searching.
    if (!fstoerung || !ffe_ms) return false;
    for (const CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen()) {
        if (!vu) continue;
        const CQString kenn = vu->gib_stkennung();
        if (kenn.isEmpty()) continue;
        const bool bekannt = ffe_ms->exist_stat(kenn);
        qDebug() << QStringLiteral("VU :%1: %3").arg(QString(kenn), QString::number(bekannt));
        if (bekannt) {
            astat = kenn;
            return true;
        }
    }
    return false;
}

bool CFehlerorteItem_murvask::suche_station_in_fehlerorten(CQString& astat, CQString& auw, CQString& astkabk) const
{
    // Takes the first fault location that yields anything, with two kinds of result. Either astat
    // holds a known station and the other two outputs stay untouched, or auw and astkabk are
    // filled and astat is emptied. Callers have to check which of them is filled.
    if (!fstoerung) return false;
    for (const CVDNFehlerort* fo : fstoerung->gib_fehlerorte()) {
        if (!fo) continue;
        const CQString kenn = fo->gib_zwischenstat();
        if (!kenn.isEmpty() && ffe_ms) {
            const CStoerung* st = fo->gib_stoerung();
            const auto netz = st ? st->gib_gg() : nullptr;
            const CQString name = CMurvask_fe_ms::gib_statnam(kenn, netz ? netz->schluessel.netz_nr : CQString());
            const bool bekannt = ffe_ms->exist_stat(kenn);
            qDebug() << QStringLiteral("FE :%1: :%2: %3").arg(QString(kenn), QString(name), QString::number(bekannt));
            if (bekannt) {
                astat = kenn;
                return true;
            }
        }
        // Within one record a known station comes first and the substation is the fallback. Across
        // records the order of the list decides: a substation in the first record wins over a
        // known station in the second.
        if (!fo->gib_uwsw().isEmpty()) {
            auw = fo->gib_uwsw();
            astkabk = fo->gib_stkabk();
            astat = CQString();
            qDebug() << QStringLiteral("FE :%1: :%2: %3").arg(QString(auw), QString(astkabk), QStringLiteral("1"));
            return true;
        }
    }
    return false;
}

// ---- initialisations ----

void CFehlerorteItem_murvask::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    // Binds a record and fills the form from it. Until the end the flag keeps the slots from
    // writing back and blockSignals holds the item's own signals. Both are released after the
    // catch block, so an error caught there does not leave the form mute.
    faktualisierung = true;
    ffehlerortmodus = true;
    fgeneratormodus = false;
    blockSignals(true);
    ffehlerort = afehlerort;
    try {
        for (QWidget* w : std::initializer_list<QWidget*>{fsrLabel, csrBox, fstationslistepB, fstategieLabel,
                                                          fstrategieBox})
            w->hide();
        fstoerung = afehlerort ? afehlerort->gib_stoerung() : nullptr;
        // For this kind of fault the station fields are hidden and the circuit texts speak of a
        // switch panel instead.
        if (fstoerung && fstoerung->ist_schaltversager()) {
            for (QWidget* w : std::initializer_list<QWidget*>{fzwischenstatButton, fzwischenstatEdit, fundstatButton,
                                                              fundstatEdit})
                w->hide();
            fstkabkButton->setText(QStringLiteral("Schaltfeld-Nr."));
            fstkbezLabel->setText(QStringLiteral("Schaltfeld-\nBezeichnung"));
        }
        if (afehlerort) {
            CQString uw = afehlerort->gib_uwsw();
            CQString stkabk = afehlerort->gib_stkabk();
            const CQString netzgrp = afehlerort->gib_netzgrp();
            // A substation derived from the fault's other entries is shown
            // as a proposal; the record gets it when the user takes it.
            if (uw.isEmpty() && fstoerung && !fstoerung->ist_schreibgeschuetzt() && ffe_ms) {
                CQString stat, fuw, fstk;
                if (suche_station_in_fehlerorten(stat, fuw, fstk)) {
                    // A filled fuw means that the search ended at a substation, which is taken
                    // with its circuit unless the record has one. Otherwise stat is a known
                    // station and its substation is looked up.
                    if (!fuw.isEmpty()) {
                        uw = fuw;
                        if (stkabk.isEmpty()) stkabk = fstk;
                    } else {
                        uw = ffe_ms->gib_uwnam(stat);
                    }
                } else if (suche_station_in_versorgungsstufen(stat)) {
                    uw = ffe_ms->gib_uwnam(stat);
                }
            }
            // A substation that is not in the list, for example from an older record, is added so
            // that it can still be shown.
            if (!fuelle_uwsw(uw) && !uw.isEmpty()) cuwswBox->fuege_eintrag_ein(uw);
            {
                const QSignalBlocker sperre(cuwswBox);
                cuwswBox->setze_aktuellen_text(uw);
            }
            CAktualisierung a(faktualisierung);
            // From here on the order follows the dependencies: both menus ask for the substation
            // just set, and the station list further down reads the circuit from fstkabkEdit.
            fuelle_netzgrp_menue(netzgrp);
            fnetzgrpEdit->setze_text(netzgrp);
            fuelle_stkabk_menue(stkabk);
            fstkabkEdit->setze_text(stkabk);
            fstkbezeichnungEdit->setze_text(afehlerort->gib_stknam());
            if (!fstoerung || fstoerung->ist_nicht_hochspannung()) {
                const CQString netz = netz_text();
                const CQString zwischen = afehlerort->gib_zwischenstat();
                // The code goes into the field first as a fallback. With code "S7" and place
                // "Markt" the field ends up with "Markt" and the tooltip "S7"; if neither the
                // record nor the lookup has a name, fuelle_zwischenstat leaves "S7" standing.
                fzwischenstatEdit->setze_text(zwischen);
                CQString ort = afehlerort->gib_ort();
                if (ort.isEmpty() && !zwischen.isEmpty()) ort = CMurvask_fe_ms::gib_statnam(zwischen, netz);
                fuelle_zwischenstat(ort);
                fzwischenstatEdit->setToolTip(zwischen);
                const CQString und = afehlerort->gib_undstat();
                fundstatEdit->setze_text(und);
                CQString strasse = afehlerort->gib_strasse();
                // Same scheme for the second station: the street field of the record holds its
                // name, and when it is empty the name is derived from the code.
                if (strasse.isEmpty() && !und.isEmpty()) strasse = CMurvask_fe_ms::gib_statnam(und, netz);
                fuelle_undstat(strasse);
                fundstatEdit->setToolTip(und);
            } else {
                fuwswLabel->setText(tr_item("UW / SW"));
                for (QWidget* w : std::initializer_list<QWidget*>{fzwischenstatButton, fzwischenstatEdit,
                                                                  fundstatButton, fundstatEdit})
                    w->hide();
            }
            const QSignalBlocker sperre(fstrategieBox);
            fstrategieBox->setChecked(afehlerort->ist_strategie());
        }
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, KLASSE, __LINE__);
    }
    // Also clears faktiv, so darf_schreiben and darf_aendern both refuse from here on.
    if (fstoerung && fstoerung->ist_schreibgeschuetzt()) setze_aktiv(false);
    blockSignals(false);
    faktualisierung = false;
}

void CFehlerorteItem_murvask::setze_versorgungsstufe(CVersorgungsstufen* astufe)
{
    // Uses the form as a station picker for a supply stage. The two station fields change their
    // meaning: fzwischenstatEdit shows the name and fundstatEdit the code. The stage itself is not
    // written here; changes go out through wert_geandert_signal.
    ffehlerortmodus = false;
    fgeneratormodus = false;
    faktualisierung = true;
    blockSignals(true);
    fstufe = astufe;
    fstoerung = astufe ? astufe->gib_stoerung() : nullptr;
    try {
        for (QWidget* w : std::initializer_list<QWidget*>{fstategieLabel, fstrategieBox, fnetzgrpButton, fnetzgrpEdit,
                                                          line1, fnrLabel})
            w->hide();
        fzwischenstatButton->setText(tr_item("Stationsname"));
        fundstatButton->setText(tr_item("Stationskennung"));
        // Substation, circuit and station can be chosen from lists but not typed, so that name and
        // code stay together.
        cuwswBox->setEditable(false);
        for (CLineEdit* e : {fstkabkEdit, fstkbezeichnungEdit, fzwischenstatEdit, fundstatEdit}) e->setReadOnly(true);
        const CQString kenn = astufe ? astufe->gib_stkennung() : CQString();
        // A station derived from the fault only preselects substation and
        // circuit; the stage's own code stays as it is.
        CQString stat = kenn, uw, stkabk;
        // The searches run when the stage has no code of its own. A known station from another
        // stage comes first, then the fault locations; an empty stat after a successful search
        // means that these gave a substation and circuit directly.
        if (stat.isEmpty() && !suche_station_in_versorgungsstufen(stat)) {
            CQString fuw, fstk;
            if (suche_station_in_fehlerorten(stat, fuw, fstk) && stat.isEmpty()) {
                uw = fuw;
                stkabk = fstk;
            }
        }
        // A station determines both its circuit and its substation, so the two lookups replace
        // anything set before.
        if (ffe_ms && !stat.isEmpty()) {
            stkabk = ffe_ms->gib_stkabk(stat);
            uw = ffe_ms->gib_uwnam(stat);
        }
        if (!fuelle_uwsw(uw) && !uw.isEmpty()) cuwswBox->fuege_eintrag_ein(uw);
        cuwswBox->setze_aktuellen_text(uw);
        CAktualisierung a(faktualisierung);
        fuelle_stkabk_menue(stkabk);
        fstkabkEdit->setze_text(stkabk);
        fstkbezeichnungEdit->setze_text(ffe_ms ? ffe_ms->gib_stknam(uw_text(), fstkabkEdit->gib_text()) : CQString());
        // Shows the code of the stage, not a derived one. It has to stand here before fuelle_sr,
        // which reads the field for its query.
        fundstatEdit->setze_text(kenn);
        fundstatButton->setEnabled(false);
        const double sr = astufe ? astufe->gib_unterbr_scheinleistung() : 99999999.0;
        const CQString sr_text(kundeneintritt::zahl_text(sr));
        if (!fuelle_sr(sr_text) && !sr_text.isEmpty()) csrBox->fuege_eintrag_ein(sr_text);
        // fuelle_sr has left the flag false, so it is raised again for the remaining fields.
        faktualisierung = true;
        {
            const QSignalBlocker sperre(csrBox);
            csrBox->setze_aktuellen_text(sr_text);
        }
        const CQString sttext = astufe ? astufe->gib_sttext() : CQString();
        fuelle_zwischenstat(sttext);
        // fuelle_zwischenstat passes over an empty name, so the field is cleared here; otherwise
        // the name of a stage shown before would remain.
        if (sttext.isEmpty()) fzwischenstatEdit->setze_text(CQString());
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, KLASSE, __LINE__);
    }
    blockSignals(false);
    faktualisierung = false;
}

void CFehlerorteItem_murvask::setze_stoerung(CStoerung* astoerung)
{
    // Prepares the form for the generator, where substation and circuit remain and the station,
    // power and strategy fields are hidden. No record is written in this mode; the slots in use
    // report through wert_geandert_signal.
    ffehlerortmodus = false;
    fgeneratormodus = true;
    faktualisierung = true;
    blockSignals(true);
    fstoerung = astoerung;
    try {
        for (QWidget* w : std::initializer_list<QWidget*>{fstategieLabel, fstrategieBox, fnetzgrpButton, fnetzgrpEdit,
                                                          line1, fnrLabel, fzwischenstatButton, fzwischenstatEdit,
                                                          fundstatButton, fundstatEdit, fsrLabel, csrBox})
            w->hide();
        cuwswBox->setEditable(false);
        fstkabkEdit->setReadOnly(true);
        fstkbezeichnungEdit->setReadOnly(true);
        CQString stat, uw, stkabk;
        // The supply stages are asked first and the fault locations after them, the reverse of the
        // order in setze_fehlerort.
        if (!suche_station_in_versorgungsstufen(stat)) suche_station_in_fehlerorten(stat, uw, stkabk);
        if (ffe_ms) {
            // Only gaps are filled: a substation and circuit found directly in a fault location
            // keep their values and are not replaced by those of the station.
            if (stkabk.isEmpty()) stkabk = ffe_ms->gib_stkabk(stat);
            if (uw.isEmpty()) uw = ffe_ms->gib_uwnam(stat);
        }
        qDebug() << QStringLiteral("uw :%1: stk :%2: stat :%3").arg(QString(uw), QString(stkabk), QString(stat));
        if (!fuelle_uwsw(uw) && !uw.isEmpty()) cuwswBox->fuege_eintrag_ein(uw);
        if (!uw.isEmpty()) cuwswBox->setze_aktuellen_text(uw);
        CAktualisierung a(faktualisierung);
        fuelle_stkabk_menue(stkabk);
        fstkabkEdit->setze_text(stkabk);
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, KLASSE, __LINE__);
    }
    {
        CAktualisierung a(faktualisierung);
        // The name is looked up from what the widgets now show, so it follows the substation and
        // circuit that were really set, even after an error caught above.
        fstkbezeichnungEdit->setze_text(ffe_ms ? ffe_ms->gib_stknam(uw_text(), fstkabkEdit->gib_text()) : CQString());
    }
    blockSignals(false);
    faktualisierung = false;
}

QWidget* CFehlerorteItem_murvask::gib_strategiebox()
{
    return fstrategieBox;
}

// Sets the tick from the cause code of the record and replaces an earlier choice. Code "41" ticks
// it, "40" clears it. The box is silenced so that strategieSlot does not write as well; the record
// gets the value once, below.
void CFehlerorteItem_murvask::setze_strategie_vorgabe()
{
    if (!darf_schreiben()) return;
    const bool an = ist_strategieursache(ffehlerort->gib_ursache_code());
    {
        const QSignalBlocker sperre(fstrategieBox);
        fstrategieBox->setChecked(an);
    }
    ffehlerort->setze_strategie(an);
}

// ---- slots ----

void CFehlerorteItem_murvask::strategieSlot(bool an)
{
    if (faktualisierung || !darf_schreiben()) return;
    ffehlerort->setze_strategie(an);
}

// Takes over a new substation and reloads the group and circuit menus that depend on it. The texts
// already in those fields stay. The index is not used, since the text is read from the box.
void CFehlerorteItem_murvask::cuwswSlot(int)
{
    if (faktualisierung) return;
    if (ffehlerortmodus && !darf_schreiben()) return;
    // Holds back signals of the item itself, not those of its child widgets. The generator thus
    // gets one message, after the menus have been rebuilt.
    blockSignals(true);
    if (ffehlerortmodus) ffehlerort->setze_uwsw(uw_text());
    fuelle_netzgrp_menue(CQString());
    fuelle_stkabk_menue(CQString());
    blockSignals(false);
    if (fgeneratormodus) emit wert_geandert_signal();
}

void CFehlerorteItem_murvask::cuwswTextSlot() { cuwswSlot(0); }

// Takes a circuit from the menu: splits the entry, shows both parts and, in fault-location mode,
// writes both into the record. Then the generator is informed, or the stations of the new circuit
// are loaded.
void CFehlerorteItem_murvask::cstkbezeichnungSlot(int aid)
{
    if (faktualisierung) return;
    if (ffehlerortmodus && !darf_schreiben()) return;
    const QString eintrag = menue_text(fstkabk_menue, aid);
    qDebug() << QStringLiteral("item: %1").arg(eintrag);
    QString k, n;
    teile(eintrag, k, n);
    // The text slots of the two fields still run, because blocking the item does not silence its
    // children. In generator mode their messages are swallowed, which leaves the single one at the
    // end.
    blockSignals(true);
    fstkbezeichnungEdit->setze_text(CQString(n));
    fstkabkEdit->setze_text(CQString(k));
    blockSignals(false);
    if (ffehlerortmodus) {
        ffehlerort->setze_stkabk(CQString(k));
        ffehlerort->setze_stknam(CQString(n));
    }
    if (fgeneratormodus)
        emit wert_geandert_signal();
    else
        aktualisiere_stationen();
}

void CFehlerorteItem_murvask::cstkbezeichnungTextSlot()
{
    if (!faktualisierung) cstkbezeichnungSlot(0);
}

void CFehlerorteItem_murvask::czwischenstatSlot(int aid)
{
    if (ffehlerortmodus && !darf_schreiben()) return;
    // The index refers to fstat_popliste, which may have been replaced since the menu was built,
    // so it is checked before use.
    if (aid < 0 || aid >= fstat_popliste.size()) return;
    const QString eintrag = fstat_popliste[aid];
    QString k, n;
    teile(eintrag, k, n);
    qDebug() << QStringLiteral("item %1 : %2 key:%3: lang:%4:").arg(QString::number(aid), eintrag, k, n);
    {
        // Without the guard fzwischenstatTextSlot would look the code up by name. The entry
        // already names the exact code, which matters when two stations share a name.
        CAktualisierung a(faktualisierung);
        fzwischenstatEdit->setze_text(CQString(n));
    }
    if (ffehlerortmodus) {
        ffehlerort->setze_ort(CQString(n));
        ffehlerort->setze_zwischenstat(CQString(k));
        fzwischenstatEdit->setToolTip(k);
    } else {
        // For a supply stage this field holds the station code, and fuelle_sr needs the new one.
        // It sends wert_geandert_signal itself, so a choice in this mode is reported there and
        // once more at the end.
        fundstatEdit->setze_text(CQString(k));
        fuelle_sr(CQString());
    }
    if (!ffehlerortmodus && !fgeneratormodus) emit wert_geandert_signal();
}

void CFehlerorteItem_murvask::czwischenstatTextSlot()
{
    if (!faktualisierung) czwischenstatSlot(0);
}

void CFehlerorteItem_murvask::cundstatSlot(int aid)
{
    // Writes the second station of a fault location, with the code as station and the name as
    // street. In the other modes there is no such record, and the slot merely reports a change.
    if (!ffehlerortmodus) {
        emit wert_geandert_signal();
        return;
    }
    if (!darf_schreiben()) return;
    if (aid < 0 || aid >= fstat_popliste.size()) return;
    const QString eintrag = fstat_popliste[aid];
    QString k, n;
    teile(eintrag, k, n);
    qDebug() << QStringLiteral("item %1 : %2").arg(QString::number(aid), eintrag);
    ffehlerort->setze_undstat(CQString(k));
    {
        CAktualisierung a(faktualisierung);
        zeige_station(fundstatEdit, CQString(n), CQString(k));
    }
    ffehlerort->setze_strasse(CQString(n));
}

void CFehlerorteItem_murvask::cundstatTextSlot()
{
    if (!faktualisierung) cundstatSlot(0);
}

void CFehlerorteItem_murvask::fstkbezeichnungTextSlot()
{
    // Reacts to each change of the text. The generator just gets a message; a fault location is
    // written first, and then the typed pair is checked against the list. A supply stage goes
    // straight to that check.
    if (faktualisierung) return;
    if (fgeneratormodus) {
        emit wert_geandert_signal();
        return;
    }
    if (ffehlerortmodus) {
        if (!darf_schreiben()) return;
        ffehlerort->setze_stknam(fstkbezeichnungEdit->gib_text());
    }
    pruefe_handeingabe();
}

void CFehlerorteItem_murvask::fstkabkTextSlot()
{
    // Counterpart for the circuit key. Both slots end in the same check because a typed circuit
    // counts as known when key and name fit together.
    if (faktualisierung) return;
    if (fgeneratormodus) {
        emit wert_geandert_signal();
        return;
    }
    if (ffehlerortmodus) {
        if (!darf_schreiben()) return;
        ffehlerort->setze_stkabk(fstkabkEdit->gib_text());
    }
    pruefe_handeingabe();
}

void CFehlerorteItem_murvask::fzwischenstatTextSlot()
{
    // Writes a typed station name on each change and derives the code from it. While the name is
    // incomplete the record holds whatever the lookup gives for it, and without ffe_ms an empty
    // code. The tooltip shows the code found.
    if (faktualisierung || !darf_schreiben()) return;
    const CQString name = fzwischenstatEdit->gib_text();
    const CQString kenn = ffe_ms ? ffe_ms->gib_stat(name) : CQString();
    ffehlerort->setze_zwischenstat(kenn);
    ffehlerort->setze_ort(name);
    fzwischenstatEdit->setToolTip(kenn);
}

void CFehlerorteItem_murvask::fundstatTextSlot()
{
    if (faktualisierung || !darf_schreiben()) return;
    const CQString name = fundstatEdit->gib_text();
    const CQString kenn = ffe_ms ? ffe_ms->gib_stat(name) : CQString();
    ffehlerort->setze_undstat(kenn);
    ffehlerort->setze_strasse(name);
    fundstatEdit->setToolTip(kenn);
}

// The rated power is not stored here: in fault-location mode the slot does nothing, otherwise the
// owner is told of the change.
void CFehlerorteItem_murvask::csrSlot(int)
{
    if (!ffehlerortmodus) emit wert_geandert_signal();
}

// Handles a click on the station button. Up to 20 stations it merely renews the menu; from 21 on
// it opens a table with code and name and treats the chosen row like an entry in
// czwischenstatSlot.
void CFehlerorteItem_murvask::bzwischenstatSlot()
{
    if (ffehlerortmodus && !darf_schreiben()) return;
    if (fpop_anzahl < 1) return;
    if (fpop_anzahl <= 20) {
        baue_menue(fzwischenstat_menue, fstat_popliste, this, &CFehlerorteItem_murvask::czwischenstatSlot);
        return;
    }
    CAuswahlTabelle* d = neue_auswahl(2);
    d->setze_eintrag(0, CQString(tr_item("Stationskennung")), -1);
    d->setze_eintrag(1, CQString(tr_item("Stationsname")), -1);
    const QString aktuell = fzwischenstatEdit->gib_text();
    for (const QString& e : fstat_popliste) {
        QString k, n;
        teile(e, k, n);
        // Marks the row with the name now shown, so the table opens at the current choice.
        // Stations with the same name are all marked.
        d->fuege_zeile_an(QVector<QVariant>{k, n}, n == aktuell);
    }
    d->passe_tabelle_an();
    if (!d->zeige_modal()) return;
    // Asked again because events are processed while the table is open, and the fault may have
    // become write-protected in the meantime.
    if (ffehlerortmodus && !darf_schreiben()) return;
    const CQString k = d->gib_spalte(0), n = d->gib_spalte(1);
    qDebug() << QStringLiteral("Selected : key:%1: lang:%2:").arg(QString(k), QString(n));
    {
        CAktualisierung a(faktualisierung);
        // The guard keeps the text slot from replacing the chosen code with one looked up by name.
        fzwischenstatEdit->setze_text(n);
    }
    if (ffehlerortmodus) {
        ffehlerort->setze_ort(n);
        ffehlerort->setze_zwischenstat(k);
        fzwischenstatEdit->setToolTip(k);
    } else {
        fundstatEdit->setze_text(k);
        fuelle_sr(CQString());
    }
    if (!ffehlerortmodus && !fgeneratormodus) emit wert_geandert_signal();
}

void CFehlerorteItem_murvask::bundstatSlot()
{
    // Second station, in fault-location mode alone. It shares list and limit with
    // bzwischenstatSlot: a menu up to 20 entries, a table from 21 on.
    if (!ffehlerortmodus || !darf_schreiben() || fpop_anzahl < 1) return;
    if (fpop_anzahl <= 20) {
        baue_menue(fundstat_menue, fstat_popliste, this, &CFehlerorteItem_murvask::cundstatSlot);
        return;
    }
    CAuswahlTabelle* d = neue_auswahl(2);
    d->setze_eintrag(0, CQString(tr_item("Stationskennung")), -1);
    d->setze_eintrag(1, CQString(tr_item("Stationsname")), -1);
    const QString aktuell = fundstatEdit->gib_text();
    for (const QString& e : fstat_popliste) {
        QString k, n;
        teile(e, k, n);
        d->fuege_zeile_an(QVector<QVariant>{k, n}, n == aktuell);
    }
    d->passe_tabelle_an();
    if (!d->zeige_modal() || !darf_schreiben()) return;
    const CQString k = d->gib_spalte(0), n = d->gib_spalte(1);
    qDebug() << QStringLiteral("Selected : key:%1: lang:%2:").arg(QString(k), QString(n));
    {
        CAktualisierung a(faktualisierung);
        fundstatEdit->setze_text(n);
    }
    ffehlerort->setze_strasse(n);
    ffehlerort->setze_undstat(k);
    fundstatEdit->setToolTip(k);
}

void CFehlerorteItem_murvask::csrTextSlot()
{
    if (!faktualisierung) csrSlot(0);
}

void CFehlerorteItem_murvask::fstkabkButtonSlot()
{
    if (ffehlerortmodus && !darf_schreiben()) return;
    if (fstkabk_anzahl < 1) return;
    CAuswahlTabelle* d = neue_auswahl(2);
    d->setze_eintrag(0, CQString(tr_item("STK- / Feld-Nr. bzw. Ort")), -1);
    d->setze_eintrag(1, CQString(tr_item("STK- / Feld-Bezeichnung")), -1);
    const QString name = fstkbezeichnungEdit->gib_text();
    const QString abk = fstkabkEdit->gib_text();
    // The circuits are fetched again because, unlike the stations, they are not kept in a member;
    // just their count is.
    const QStringList eintraege = ffe_ms ? ffe_ms->gib_stk_popliste(uw_text()) : QStringList();
    for (const QString& e : eintraege) {
        QString k, n;
        teile(e, k, n);
        // A row is marked when either name or key agrees, so a half-matching manual entry still
        // leads to its candidates. More than one row can be marked.
        d->fuege_zeile_an(QVector<QVariant>{k, n}, n == name || k == abk);
    }
    d->passe_tabelle_an();
    if (!d->zeige_modal()) return;
    if (ffehlerortmodus && !darf_schreiben()) return;
    const CQString k = d->gib_spalte(0), n = d->gib_spalte(1);
    qDebug() << QStringLiteral("Selected : key:%1: lang:%2:").arg(QString(k), QString(n));
    if (ffehlerortmodus) {
        ffehlerort->setze_stkabk(k);
        ffehlerort->setze_stknam(n);
    }
    blockSignals(true);
    fstkbezeichnungEdit->setze_text(n);
    fstkabkEdit->setze_text(k);
    blockSignals(false);
    if (fgeneratormodus)
        emit wert_geandert_signal();
    else
        aktualisiere_stationen();
}

// Switch for callers that fill the form from outside. It sets both locks to the given value and
// does not nest as CAktualisierung does: false releases them even if they were set before.
void CFehlerorteItem_murvask::blockiere_signale(bool ablock)
{
    faktualisierung = ablock;
    blockSignals(ablock);
}

void CFehlerorteItem_murvask::fnetzgrpTextSlot()
{
    if (faktualisierung) return;
    if (fgeneratormodus) {
        emit wert_geandert_signal();
        return;
    }
    if (darf_schreiben()) ffehlerort->setze_netzgrp(fnetzgrpEdit->gib_text());
}

void CFehlerorteItem_murvask::fnetzgrpButtonSlot()
{
    if (ffehlerortmodus && !darf_schreiben()) return;
    // Up to 15 groups the button carries the menu.
    if (fnetzgrp_anzahl <= 15) return;
    CAuswahlTabelle* d = neue_auswahl(1);
    d->setWindowTitle(tr_item("Netzgruppenauswahl"));
    d->setze_eintrag(0, CQString(tr_item("Netzgruppe")), -1);
    const QString aktuell = fnetzgrpEdit->gib_text();
    // The table asks for the groups of the substation now shown, in the same way as the menu was
    // filled.
    const QStringList gruppen = ffe_ms ? ffe_ms->gib_netzgruppen_liste(uw_text()) : QStringList();
    for (const QString& g : gruppen) d->fuege_zeile_an(QVector<QVariant>{g}, g == aktuell);
    d->passe_tabelle_an();
    if (!d->zeige_modal()) return;
    if (ffehlerortmodus && !darf_schreiben()) return;
    const CQString gruppe = d->gib_spalte(0);
    if (ffehlerortmodus) ffehlerort->setze_netzgrp(gruppe);
    {
        CAktualisierung a(faktualisierung);
        blockSignals(true);
        fnetzgrpEdit->setze_text(gruppe);
        blockSignals(false);
    }
    if (fgeneratormodus) emit wert_geandert_signal();
}

// Takes a group from the menu. The guard keeps fnetzgrpTextSlot out, so the record is written
// once, at the end.
void CFehlerorteItem_murvask::cnetzgrpSlot(int aid)
{
    if (faktualisierung) return;
    if (ffehlerortmodus && !darf_schreiben()) return;
    const QString text = menue_text(fnetzgrp_menue, aid);
    qDebug() << QStringLiteral("item: %1").arg(text);
    {
        CAktualisierung a(faktualisierung);
        blockSignals(true);
        fnetzgrpEdit->setze_text(CQString(text));
        blockSignals(false);
    }
    if (ffehlerortmodus) ffehlerort->setze_netzgrp(CQString(text));
}

void CFehlerorteItem_murvask::fstationslisteSlot()
{
    if (faktualisierung) return;
    // The path comes from the settings. When it is empty a click does nothing; when it names no
    // existing file the user gets a message with the path.
    const QString datei = gib_settings_wert(CQString("Zevav/ExterneExceltabelle/Datei")).toString().trimmed();
    if (datei.isEmpty()) return;
    const QFileInfo info(datei);
    if (!info.isFile()) {
        CQCat::gib_instanz()->error(CQString(tr_item("Stationsliste nicht gefunden: %1").arg(datei)));
        return;
    }
    // The desktop opens the list with its program; no command interpreter.
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// ---- registration ----

void registriere_fehlerortitems_murvask()
{
    // Registers both item kinds with two functions each: vorbereiten creates the lookup for the
    // network of the fault and gives it to the form, erzeuge builds an item and hands it that
    // lookup. Preparation therefore has to come before creation. The cast gives null for another
    // form, and the item then gets no lookup.
    const auto formular = [](CErfassungsform* form) { return dynamic_cast<CStoerungserfassungWidgetImpl*>(form); };
    SKundenitemArt ms;
    // The helper is captured by value because the stored functions outlive this one.
    ms.erzeuge = [formular](QWidget* eltern, CErfassungsform* form) -> CFehlerortKundenitem* {
        auto* item = new CFehlerorteItem_murvask(eltern);
        // Without this call ffe_ms is not set from here, and the fill methods then work with empty
        // lists.
        if (CStoerungserfassungWidgetImpl* f = formular(form)) item->setze_fe_ms(f->gib_fe_ms());
        return item;
    };
    ms.vorbereiten = [formular](CStoerung& stoerung, CErfassungsform* form) -> CQString {
        if (CStoerungserfassungWidgetImpl* f = formular(form))
            f->setze_fe_ms(new CMurvask_fe_ms(stoerung.gib_schluessel().netz_nr));
        return CQString();
    };
    registriere_kundenitem(EKundenitem::murvask, ms);

    SKundenitemArt ns;
    // The second kind follows the same pattern with its own item class and its own lookup, kept
    // separately in the form.
    ns.erzeuge = [formular](QWidget* eltern, CErfassungsform* form) -> CFehlerortKundenitem* {
        auto* item = new CFehlerorteItem_ns_murvask(eltern);
        if (CStoerungserfassungWidgetImpl* f = formular(form)) item->setze_fe_ns(f->gib_fe_ns());
        return item;
    };
    ns.vorbereiten = [formular](CStoerung& stoerung, CErfassungsform* form) -> CQString {
        if (CStoerungserfassungWidgetImpl* f = formular(form))
            f->setze_fe_ns(new CMurvask_fe_ns(stoerung.gib_schluessel().netz_nr));
        return CQString();
    };
    registriere_kundenitem(EKundenitem::ns_murvask, ns);
}
