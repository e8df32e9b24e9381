/*
 * Asks for user, year, operator, net and number of a gas fault and builds the new record, or
 * collects the target for copying, renaming and assigning a message. The choices form a chain: the
 * year fills the operators, the operator fills the nets, and each step renews the proposed number.
 * fbetreibernummern and fnetze run parallel to the entries of their combo boxes, so list and box
 * have to be filled together. The caller sets the mode through settings or setze_stoerung, check
 * tests the input on OK, and results hands out key and number afterwards.
 */
#include "gas/forms/cneuegasstoerung.h"

#include "gas/cgaseinstellungen.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>

namespace {

QString t(const char* text) { return QCoreApplication::translate("NeueGasStoerung", text); }
QString tk(const char* text) { return QCoreApplication::translate("CNeueGasStoerung", text); }

// The function's own static is created at first use, so a registration made during program start
// works whatever the order in which the sources are initialised.
FGasNetzeZuKc& netze_zu_kc()
{
    static FGasNetzeZuKc quelle;
    return quelle;
}

bool mit_meldungen() { return gib_sv_gas_meldungen().gib_wert() == E_JA; }
bool druckstufen_an() { return gib_sv_gas_druckstufe().gib_wert() == E_JA; }

// Text that is not a whole number gives 0, as does the empty text of a year box without entries.
int als_jahr(const QString& text)
{
    bool ok = false;
    const int jahr = text.toInt(&ok);
    return ok ? jahr : 0;
}

}  // namespace

// Replaces an earlier source. An empty one is allowed, since netzbetreiber_slot tests it before
// the call.
void registriere_gas_netze_zu_kc(FGasNetzeZuKc quelle) { netze_zu_kc() = std::move(quelle); }
const FGasNetzeZuKc& gib_gas_netze_zu_kc() { return netze_zu_kc(); }

// Builds the widgets, then the layout and connections, and fills the lists last, because filling
// already runs the slots that write to the widgets. The unnamed bool is ignored. If no year has
// nets, the last block is skipped and the lists stay empty.
CNeueGasStoerung::CNeueGasStoerung(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CGasNeuanlageDialog(eltern, name, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("NeueGasStoerung") : QString(name));
    setWindowTitle(t("Neue Störung"));

    lAnwender = neue_beschriftung(t("Bearbeiter"), "lAnwender");
    eAnwender = new CComboBox(this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setToolTip(gib_gas_bearbeiter_tooltip());
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = neue_beschriftung(t("Berichtsjahr"), "fberichtsjahrLabel");
    fjahrCombo = new CComboBox(this, CQString("fjahrCombo"));
    fjahrCombo->setObjectName(QStringLiteral("fjahrCombo"));
    fjahrCombo->setEditable(false);
    fnetzbetreiberLabel = neue_beschriftung(t("<b>Netzbetreiber</b>"), "fnetzbetreiberLabel");
    fnbCombo = new CComboBox(this, CQString("fnbCombo"));
    fnbCombo->setObjectName(QStringLiteral("fnbCombo"));
    fnbCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lNNevu = neue_beschriftung(t("Netz"), "lNNevu");
    fnetzCombo = new CComboBox(this, CQString("fnetzCombo"));
    fnetzCombo->setObjectName(QStringLiteral("fnetzCombo"));
    fnetzCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fnetzCombo->setEditable(false);
    fnetzCombo->setDuplicatesEnabled(false);
    lNNnetzid = neue_beschriftung(t("Störungsnr."), "lNNnetzid");
    fstoerungsnr = new CLineEdit(this, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    textzuletzt = neue_beschriftung(t("Zuletzt verwendet"), "textzuletzt");
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString leitsystem = t("Störungsnummer vergeben, dann Störungsdaten vom Leitsystem übernehmen");
    fleitsystemLabel = neue_beschriftung(t("Wartenmodus"), "fleitsystemLabel");
    fleitsystemLabel->setToolTip(leitsystem);
    fleitsystemBox = new QCheckBox(this);
    fleitsystemBox->setObjectName(QStringLiteral("fleitsystemBox"));
    fleitsystemBox->setToolTip(leitsystem);
    bNNOk = new QPushButton(t("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    bNNOk->setToolTip(t("Neuen Schaden aufnehmen"));
    bNNOk->setDefault(true);
    bNNOk->setAutoDefault(true);
    bNNCancel = new QPushButton(t("Abbruch"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setAutoDefault(true);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 3);
    gitter->addWidget(fberichtsjahrLabel, 1, 0);
    gitter->addWidget(fjahrCombo, 1, 1);
    gitter->addWidget(fnetzbetreiberLabel, 2, 0);
    gitter->addWidget(fnbCombo, 2, 1, 1, 3);
    gitter->addWidget(lNNevu, 3, 0);
    gitter->addWidget(fnetzCombo, 3, 1, 1, 3);
    gitter->addWidget(lNNnetzid, 4, 0);
    gitter->addWidget(fstoerungsnr, 4, 1);
    gitter->addWidget(textzuletzt, 4, 2);
    gitter->addWidget(fzuletztVerwendetText, 4, 3);
    gitter->addWidget(fleitsystemLabel, 5, 0);
    gitter->addWidget(fleitsystemBox, 5, 1);
    // The empty row 6 takes up spare height, which keeps the inputs together at the top and the
    // buttons in row 7 at the bottom.
    gitter->setRowStretch(6, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setObjectName(QStringLiteral("gridLayout1"));
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 7, 0, 1, 4);
    setTabOrder(eAnwender, fjahrCombo);
    setTabOrder(fjahrCombo, fnbCombo);
    setTabOrder(fnbCombo, fnetzCombo);
    setTabOrder(fnetzCombo, fstoerungsnr);
    setTabOrder(fstoerungsnr, bNNOk);
    setTabOrder(bNNOk, bNNCancel);

    // OK leads to check and not straight to accept, so the dialog stays open until the input has
    // passed.
    connect(bNNOk, &QPushButton::clicked, this, &CNeueGasStoerung::check);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    // textActivated and activated are sent only for a choice by the user. Wherever code sets an
    // entry, it has to call the slot itself.
    connect(fjahrCombo, &QComboBox::textActivated, this,
            [this](const QString& text) { jahrgewaehlt_slot(text); });
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueGasStoerung::netzbetreiber_slot);
    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueGasStoerung::netz_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    // Hidden at first; only customer version 25 shows them again below.
    fleitsystemLabel->hide();
    fleitsystemBox->hide();

    const std::set<int> jahre = CGasNetze::gib_jahre();
    for (int jahr : jahre) fjahrCombo->addItem(QString::number(jahr));
    if (!jahre.empty()) {
        int jahr = static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert());
        // The stored year gives way to the newest if the setting asks for it or if it has no nets.
        // With nets for 2021 to 2023 and 2019 stored, 2023 is chosen. The set is sorted, so its
        // last element is the newest, and it is not empty here.
        if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || !jahre.count(jahr)) jahr = *jahre.rbegin();
        fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
        jahrgewaehlt_slot(QString::number(jahr));
        // A single year leaves nothing to choose.
        fjahrCombo->setEnabled(jahre.size() != 1);
        fstoerungsnr->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
        fstoerungsnr->setze_pflicht(true);
        CGasEinstellungen::lade_anwender_combo(true, eAnwender);
        eAnwender->setEnabled(true);
        eAnwender->setEditable(false);
        // Operator and net start hidden; settings or setze_stoerung decides whether they are
        // shown.
        zeige_netzzeilen(false);
        fnetzbetreiberLabel->hide();
        fnbCombo->hide();
        if (gib_ovmisc_kundenversion() == 25) {
            fleitsystemLabel->setText(t("Wartenmodus"));
            fleitsystemLabel->setToolTip(t("Eingabe der Störungsdaten im Wartenmodus"));
            fleitsystemLabel->show();
            fleitsystemBox->show();
            // Preset in this version, so ist_wartenmodus is true unless the user clears the box.
            // In the others the hidden box starts unchecked.
            fleitsystemBox->setChecked(true);
        }
    }
}

CNeueGasStoerung::~CNeueGasStoerung() = default;

bool CNeueGasStoerung::ist_wartenmodus() const { return fleitsystemBox->isChecked(); }

void CNeueGasStoerung::zeige_netzzeilen(bool zeigen)
{
    lNNevu->setVisible(zeigen);
    fnetzCombo->setVisible(zeigen);
}

// Sets the displayed year only. Operators and nets still belong to the former year until
// jahrgewaehlt_slot is called.
void CNeueGasStoerung::waehle_jahr(int jahr) { fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr))); }

// Fills the operator list for a year and passes on to netzbetreiber_slot. With aevunrvorgabe
// given, only that operator is listed; without it all are, and the one used last is preselected.
// An empty year text changes nothing.
void CNeueGasStoerung::jahrgewaehlt_slot(const QString& as, const QString& aevunrvorgabe)
{
    if (as.isEmpty()) return;
    const int jahr = als_jahr(as);
    // Several nets can share an operator; the set keeps each number once and sorts them.
    std::set<QString> nummern;
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(jahr))
        if (netz) nummern.insert(netz->gib_schluessel().gib_evunummer());
    // Both are emptied together, because an index in the box is used as an index in the list.
    fbetreibernummern.clear();
    fnbCombo->clear();
    const QString zuletzt = gib_gas_evu_zuletzt_verwendet();
    int auswahl = 0;
    for (const QString& nummer : nummern) {
        if (!aevunrvorgabe.isEmpty() && nummer != aevunrvorgabe) continue;
        // The size before the entry is added is the index it will get: with two entries present,
        // the next one is number 2.
        if (aevunrvorgabe.isEmpty() && nummer == zuletzt) auswahl = static_cast<int>(fbetreibernummern.size());
        fnbCombo->fuege_eintrag_ein(
            CQString(nummer + QLatin1Char(' ') + CGasNetzBetreiberData::gib_netzbetreibername(CQString(nummer))));
        fbetreibernummern.push_back(CQString(nummer));
    }
    if (!fbetreibernummern.empty()) {
        fnbCombo->setCurrentIndex(auswahl);
        // setCurrentIndex does not send activated, so the nets are filled by a direct call.
        netzbetreiber_slot(auswahl);
    }
    fnbCombo->setEnabled(fbetreibernummern.size() != 1);
}

// Builds the label of a net, for instance "12 Nord", or "12 (ND) Nord" with pressure stages
// switched on. The number has to stay in front, because gib_netznummer recognises it as the start
// of the text.
QString CNeueGasStoerung::gib_netztext(const CGasNetz& netz) const
{
    const CGasSchluessel& k = netz.gib_schluessel();
    if (!druckstufen_an()) return k.gib_netznummer() + QLatin1Char(' ') + netz.gib_netzname();
    return k.gib_netznummer() + QStringLiteral(" (") +
           QString(CGasmisc::gib_druckstufe_text(k.gib_druckstufe(), true)).trimmed() + QStringLiteral(") ") +
           netz.gib_netzname();
}

// Fills the net list for the chosen operator, preselects the net used last and renews the proposed
// number.
void CNeueGasStoerung::netzbetreiber_slot(int aidx)
{
    // Also catches the -1 that a combo box uses for no selection.
    if (aidx < 0 || aidx >= static_cast<int>(fbetreibernummern.size())) return;
    fnetzCombo->clear();
    fnetze.clear();
    const int jahr = als_jahr(fjahrCombo->currentText());
    const CQString evu = fbetreibernummern[static_cast<size_t>(aidx)];
    std::vector<CGasNetz*> kandidaten;
    // In customer version 1, a message being assigned to a fault first gets the nets that the
    // registered source finds for its e_gs_s_KC. If there are none, the list falls back to all
    // nets of the operator.
    if (gib_ovmisc_kundenversion() == 1 && fmodus == meldung_zu_stoerung && fstoerung && netze_zu_kc())
        kandidaten = netze_zu_kc()(jahr, evu, fstoerung->gib_string(e_gs_s_KC), 99);
    if (kandidaten.empty()) kandidaten = CGasNetze::gib_netze_jahr_evu(jahr, evu);

    // The key puts the pressure stage before the label, so the nets are grouped by stage and
    // sorted by label within it. The order is that of text, so stage 10 comes before stage 2. Of
    // two nets with the same key the first is kept.
    std::map<QString, CGasNetz*> sortiert;
    for (CGasNetz* netz : kandidaten) {
        if (!netz) continue;
        const CGasSchluessel& k = netz->gib_schluessel();
        // Tested for both sources, so a net of another year or operator does not get in through
        // the registered one.
        if (k.gib_jahr() != jahr || QString(k.gib_evunummer()) != QString(evu)) continue;
        const int stufe = k.gib_druckstufe();
        // 99999999 is the value for no stage, as results uses it when no net is found; it sorts as
        // 0. A net "12 Nord" without a stage gets the key "012 Nord".
        const QString code = QString::number(stufe == 99999999 ? 0 : stufe);
        sortiert.emplace(code + gib_netztext(*netz), netz);
    }
    const QString zuletzt = gib_sv_gas_netz_zuletzt_verwendet().gib_qwert();
    int aktuell = 0;
    for (const auto& [etikett, netz] : sortiert) {
        // Nets on which the user may not write faults are left out, so the list can be empty
        // although the operator has nets.
        if (!netz->hat_stoerung_schreibrecht()) continue;
        if (QString(netz->gib_schluessel().gib_netznummer()) == zuletzt) aktuell = static_cast<int>(fnetze.size());
        fnetzCombo->addItem(gib_netztext(*netz));
        fnetze.push_back(netz);
    }
    if (!fnetze.empty()) {
        fnetzCombo->setCurrentIndex(aktuell);
        netz_slot(aktuell);
    }
    fnetzCombo->setEnabled(fnetze.size() != 1);
    // Needed for the case without a selectable net, where netz_slot was not called.
    aktualisiere_nummernvorschlag();
}

// The proposal depends on the year and not on the net, so the index is ignored.
void CNeueGasStoerung::netz_slot(int) { aktualisiere_nummernvorschlag(); }

void CNeueGasStoerung::bearbeiter_slot() { uebernimm_bearbeiter(eAnwender); }

// Shows the number used last in the chosen year and proposes the next. erzwingen replaces typed
// text as well; check uses it after refusing a number.
void CNeueGasStoerung::aktualisiere_nummernvorschlag(bool erzwingen)
{
    const int jahr = als_jahr(fjahrCombo->currentText());
    CGasDataBase* db = gib_gas_datenbank();
    // Without a database the last number is empty, which hides its row; a proposal is still asked
    // for.
    const CQString letzte = db ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
    textzuletzt->setVisible(!letzte.isEmpty());
    fzuletztVerwendetText->setVisible(!letzte.isEmpty());
    fzuletztVerwendetText->setText(letzte);
    // A number the user typed stays; only a proposal is replaced.
    const QString jetzt = fstoerungsnr->text().trimmed();
    // Whether the text was typed is seen by comparing it with the last proposal: with "17"
    // proposed, an unchanged "17" is replaced and "17a" stays. An empty field is filled.
    if (!erzwingen && !jetzt.isEmpty() && jetzt != fvorschlag) return;
    fvorschlag = CGasStoerung::schlage_stoerungsnummer_vor(static_cast<unsigned>(jahr), letzte);
    fstoerungsnr->setze_text(CQString(fvorschlag));
}

// Prepares the dialog for a new record; the key passed in is ignored. With messages switched on,
// operator and net stay hidden, and check does not ask for them in this mode either.
void CNeueGasStoerung::settings(CGasSchluessel)
{
    fmodus = neu;
    const bool meldungen = mit_meldungen();
    if (meldungen) setWindowTitle(t("Neue Meldung"));
    fnetzbetreiberLabel->setVisible(!meldungen);
    fnbCombo->setVisible(!meldungen);
    zeige_netzzeilen(!meldungen);
    aktualisiere_nummernvorschlag();
}

// Prepares the dialog for an existing record. Copying and renaming look for its operator and net
// in the year to be used, the other modes stay in the record's own year and hide the number. A
// null record only sets the mode and shows the rows.
void CNeueGasStoerung::setze_stoerung(CGasStoerung* astoerung, uint amodus, CGasSchluessel akey)
{
    fstoerung = astoerung;
    // fquelle stays the record passed in, against which check compares the number, while fstoerung
    // can be replaced by a new one.
    fquelle = astoerung;
    fmodus = static_cast<int>(amodus);
    fnetzbetreiberLabel->show();
    fnbCombo->show();
    zeige_netzzeilen(true);
    if (!astoerung) return;
    const CGasSchluessel& k = astoerung->gib_schluessel();
    if (fmodus == kopieren || fmodus == umbenennen) {
        setWindowTitle(fmodus == kopieren ? t("Störung kopieren") : t("Störung umbenennen"));
        const std::set<int> jahre = CGasNetze::gib_jahre();
        int jahr = static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert());
        if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr")) jahr = CGasNetze::gib_letztes_jahr();
        // If the wanted year has no nets, the record's own year is used.
        if (!jahre.count(jahr)) jahr = k.gib_jahr();
        waehle_jahr(jahr);
        jahrgewaehlt_slot(QString::number(jahr));
        int index = -1;
        for (size_t i = 0; i < fbetreibernummern.size(); ++i)
            if (QString(fbetreibernummern[i]) == QString(k.gib_evunummer())) index = static_cast<int>(i);
        // The operator has no nets in that year, so the preselection made by jahrgewaehlt_slot
        // stays.
        if (index < 0) return;
        fnbCombo->setCurrentIndex(index);
        netzbetreiber_slot(index);
        CGasNetz* netz = astoerung->gib_netz();
        // A record without a net has nothing to look up, so the net row is hidden.
        if (!netz) {
            zeige_netzzeilen(false);
            aktualisiere_nummernvorschlag();
            return;
        }
        // The label comes from the same function that filled the list. If the net has another name
        // in the chosen year, nothing is found and the preselection of netzbetreiber_slot stays.
        const int netzindex = fnetzCombo->findText(gib_netztext(*netz), Qt::MatchContains | Qt::MatchCaseSensitive);
        if (netzindex < 0) return;
        fnetzCombo->setCurrentIndex(netzindex);
        netz_slot(netzindex);
        return;
    }
    waehle_jahr(k.gib_jahr());
    const CQString evu = k.gib_evunummer();
    // Customer version 1 offers only the record's own operator here, the others may choose a
    // different one.
    if (gib_ovmisc_kundenversion() == 1 && !evu.isEmpty())
        jahrgewaehlt_slot(fjahrCombo->currentText(), evu);
    else
        jahrgewaehlt_slot(fjahrCombo->currentText());
    // The number is not asked for in these modes. The hidden field still holds the proposal, which
    // check reads; if it is empty, check shows the row again.
    for (QWidget* w : std::initializer_list<QWidget*>{lNNnetzid, fstoerungsnr, textzuletzt, fzuletztVerwendetText})
        w->hide();
    for (size_t i = 0; i < fbetreibernummern.size(); ++i) {
        if (QString(fbetreibernummern[i]) != QString(evu)) continue;
        fnbCombo->setCurrentIndex(static_cast<int>(i));
        netzbetreiber_slot(static_cast<int>(i));
        break;
    }
    const QString netznummer = akey.gib_netznummer();
    // Without a net number in akey, or without a match, the preselected net stays.
    if (!netznummer.isEmpty()) {
        const int netzindex = fnetzCombo->findText(netznummer, Qt::MatchContains | Qt::MatchCaseSensitive);
        if (netzindex >= 0) fnetzCombo->setCurrentIndex(netzindex);
    }
}

// Searches the listed nets and not fbetreibernummern. An operator without a net open to the user
// therefore gives an empty text, and check asks for an operator.
CQString CNeueGasStoerung::gib_netzbetreibernummer() const
{
    const QString text = fnbCombo->currentText();
    for (CGasNetz* netz : fnetze) {
        const QString evu = netz->gib_schluessel().gib_evunummer();
        if (!evu.isEmpty() && text.startsWith(evu)) return CQString(evu);
    }
    return CQString();
}

// Reads the number back from the start of the label made by gib_netztext. An empty list gives an
// empty text.
CQString CNeueGasStoerung::gib_netznummer() const
{
    const QString text = fnetzCombo->currentText();
    for (CGasNetz* netz : fnetze) {
        const QString nummer = netz->gib_schluessel().gib_netznummer();
        if (!nummer.isEmpty() && text.startsWith(nummer)) return CQString(nummer);
    }
    return CQString();
}

// Creates the record on the heap and passes it to the caller; check keeps it in fstoerung.
// schluessel has to be complete by then, and netz may be null.
CGasStoerung* CNeueGasStoerung::baue_stoerung(const CGasSchluessel& schluessel, CGasNetz* netz,
                                              const CQString& nummer, const CQString& bearbeiter) const
{
    const int jahr = schluessel.gib_jahr();
    CGasStoerung* s = nullptr;
    if (mit_meldungen()) {
        // A message does not belong to a net yet: its key is made from the message text, and only
        // the year is used from schluessel.
        s = new CGasStoerung(CGasSchluessel(99, gib_text_meldung(), gib_text_meldung(), 0));
    } else {
        s = new CGasStoerung(schluessel);
        if (netz) {
            s->setze_netz(netz);
            s->setze_string(e_gs_s_evunummer, schluessel.gib_evunummer());
        }
    }
    s->setze_nummer(nummer);
    // The year is kept in the column and in the key, so both are set. For a message, the key built
    // above does not carry the chosen year.
    s->setze_int(e_gs_i_jahr, jahr);
    s->gib_schluessel().setze_jahr(jahr);
    s->setze_string(e_gs_s_meld_alarmstufe, CQString("1"));
    s->setze_bool(e_gs_b_DVGWrelevant, false);
    s->setze_bool(e_gs_b_BNArelevant, false);
    // On by default, off only in the Austrian variant with a customer version other than 24.
    s->setze_bool(e_gs_b_Statistikrelevant, !(ist_oesterreich_variante() && gib_ovmisc_kundenversion() != 24));
    s->setze_string(e_gs_s_ersteller, bearbeiter);
    s->setze_string(e_gs_s_aktuellanwender, bearbeiter);
    // One time for both columns, so a new record shows the same moment as created and last
    // changed.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    s->setze_zeit(e_gs_v_erstelldatum, jetzt);
    s->setze_zeit(e_gs_v_aktuelldatum, jetzt);
    return s;
}

// Tests the input in turn: connection, right, user, operator and net, number. It returns 0 in
// every case; success shows in accept and, for a new record, in fstoerung.
int CNeueGasStoerung::check()
{
    const int jahr = als_jahr(fjahrCombo->currentText());
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    if (!zugriff || !zugriff->ist_gas_datenbank_verbunden(true)) return 0;
    // Without the general right, a single net of the year with fault write right is enough.
    if (!pruefe_recht_b_wstoe()) {
        bool erlaubt = false;
        for (CGasNetz* netz : CGasNetze::gib_netze_jahr(jahr))
            if (netz && netz->hat_stoerung_schreibrecht()) erlaubt = true;
        if (!erlaubt) {
            QMessageBox::information(
                this, gib_programmname(),
                QCoreApplication::translate("QObject", "Sie haben keine Berechtigung zum Anlegen von Ereignissen !"),
                QMessageBox::Ok);
            return 0;
        }
    }
    const CQString bearbeiter(eAnwender->currentText().trimmed());
    if (bearbeiter.isEmpty()) {
        QMessageBox::critical(this, gib_programmname(), tk("Missing user name !"), QMessageBox::Ok);
        return 0;
    }
    // Stored at once, so the user name is kept even if a later test refuses the input.
    CGasEinstellungen::setze_anwender(bearbeiter, true);

    // A missing operator or net does not end the run, so both warnings can appear on one click.
    // The flag prevents building and closing at the end.
    bool annehmen = true;
    CGasSchluessel schluessel;
    // Copying and renaming need operator and net in any case, the other modes only with messages
    // switched off.
    if (fmodus == kopieren || fmodus == umbenennen || !mit_meldungen()) {
        const CQString evu = gib_netzbetreibernummer();
        if (evu.isEmpty()) {
            warnung(tk("Netzbetreiber"), tk("Bitte wählen Sie einen Netzbetreiber aus !"));
            annehmen = false;
        }
        schluessel.setze_evunummer(evu);
        const CQString netznummer = gib_netznummer();
        if (netznummer.isEmpty()) {
            warnung(tk("Netznummer"), tk("Bitte geben Sie eine Netznummer ein !"));
            annehmen = false;
        }
        schluessel.setze_netznummer(netznummer);
        // Remembered only as a complete pair, so that an operator is not stored next to a net of
        // another. Customer version 1 does not remember them.
        if (!evu.isEmpty() && !netznummer.isEmpty() && gib_ovmisc_kundenversion() != 1) {
            gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(evu);
            gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(netznummer);
        }
    }
    schluessel.setze_jahr(jahr);
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(jahr));
    const CQString nummer(fstoerungsnr->gib_text().trimmed());
    CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(jahr, schluessel.gib_evunummer(), schluessel.gib_netznummer());
    // The dialog does not ask for the pressure stage, so the key takes it from the net found.
    if (netz) schluessel.setze_druckstufe(netz->gib_schluessel().gib_druckstufe());

    // A record without number cannot be told apart from the others.
    if (nummer.isEmpty()) {
        warnung(tk("Störungsnummer nicht akzeptiert"), tk("Bitte geben Sie eine Störungsnummer ein !"));
        aktualisiere_nummernvorschlag(true);
        // Without a proposal the hidden number row is the only way on.
        lNNnetzid->show();
        fstoerungsnr->show();
        return 0;
    }
    // Renaming with the number left as it is would find the record itself as a duplicate, so both
    // tests are skipped.
    const bool gleich = fmodus == umbenennen && fquelle && QString(nummer) == QString(fquelle->gib_nummer());
    if (!gleich) {
        if (!CGasStoerung::ist_nummer_frei(nummer, schluessel.gib_evunummer(), static_cast<unsigned>(jahr), nullptr)) {
            warnung(tk("Störungsnummer nicht akzeptiert"), tk("Störungsnummer bereits vorhanden (Jahr) !"));
            // Forced, because the refused number may have been typed and would otherwise stay in
            // the field.
            aktualisiere_nummernvorschlag(true);
            return 0;
        }
        CGasDataBase* db = gib_gas_datenbank();
        // The second test asks the database itself, after ist_nummer_frei has found no conflict.
        // Without a database it is left out.
        if (db && db->istStoerungVorhanden(jahr, schluessel.gib_evunummer(), nummer)) {
            warnung(tk("Störungsnummer nicht akzeptiert"),
                    tk("Störung %1 im Jahr %2 (%3) ist bereits in Datenbank vorhanden !")
                        .arg(nummer)
                        .arg(jahr)
                        .arg(schluessel.gib_evunummer()));
            aktualisiere_nummernvorschlag(true);
            return 0;
        }
    }
    // Built only after every test has passed, so a refused input leaves no record behind. In the
    // other modes fstoerung stays the record passed in.
    if (fmodus == neu && annehmen) fstoerung = baue_stoerung(schluessel, netz, nummer, bearbeiter);
    if (annehmen) accept();
    return 0;
}

// Meant for the time after accept: the values are read from the widgets again, so the dialog must
// still exist. m_key may be null if only the number is wanted.
void CNeueGasStoerung::results(CGasSchluessel* m_key, CQString& astoerungsnr)
{
    const int jahr = als_jahr(fjahrCombo->currentText());
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(jahr));
    const CQString evu = gib_netzbetreibernummer();
    const CQString netznummer = gib_netznummer();
    CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(jahr, evu, netznummer);
    if (m_key) {
        m_key->setze_jahr(jahr);
        m_key->setze_evunummer(evu);
        m_key->setze_netznummer(netznummer);
        // Without a matching net the key gets 99999999, the value that netzbetreiber_slot sorts as
        // stage 0.
        m_key->setze_druckstufe(netz ? netz->gib_schluessel().gib_druckstufe() : 99999999);
    }
    astoerungsnr = fstoerungsnr->gib_text();
}
