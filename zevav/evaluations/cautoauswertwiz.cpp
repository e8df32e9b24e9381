#include "zevav/evaluations/cautoauswertwiz.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/stoerungsfilter.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QLabel>

#include <set>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool ist_kundenversion_mit_pruefung()
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    return kunde == 9 || kunde == 79;
}

unsigned zahl(const char* schluessel) { return gib_uint_einstellung(schluessel); }

// The region names of the operator files, taken once per process.
const std::set<CQString>& regionsnamen()
{
    static const std::set<CQString> namen = [] {
        std::set<CQString> n;
        for (const auto& eintrag : CNetzBetreiberData::regionstexte()) n.insert(eintrag.second);
        return n;
    }();
    return namen;
}

}  // namespace

CAutoAuswertWiz::CAutoAuswertWiz(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : CBasisAutoAuswertWiz(eltern, flags, CQString("zevav"))
{
    if (!name.isEmpty()) setObjectName(name);
    setModal(modal);
    // The check's status texts are long: they wrap instead of squeezing
    // the page's labels.
    error_text->setWordWrap(true);
    fohne_filter = ist_kein_stoerungsfilter_aktiv();
    std::set<int> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahre.insert(static_cast<int>(netz->gib_schluessel_wert().jahr));
    setze_berichtsjahre(QList<int>(jahre.begin(), jahre.end()));
}

CAutoAuswertWiz::~CAutoAuswertWiz() = default;

void CAutoAuswertWiz::pruefe_datenbasis()
{
    fpruef_text.clear();
    const int jahr = gib_gewaehltes_jahr();
    const auto bestanden = [this] {
        error_text->hide();
        error_text->clear();
    };
    const auto durchgefallen = [this] {
        zeige_fehlertext(fpruef_text);
        fpruefung_ok = false;
    };

    if (!fnetzbetreiber_geprueft) {
        std::set<CQString> falsche;
        for (const auto& netz : gib_netze_des_jahres(static_cast<uint32_t>(jahr))) {
            const CQString nummer = netz->gib_schluessel_wert().evunummer;
            if (nummer == CQString("0000") || nummer == CQString("7300") || nummer == CQString("9999"))
                falsche.insert(nummer);
        }
        if (!falsche.empty()) {
            for (const CQString& nummer : falsche) fpruef_text += nummer + CQString(" ");
            fpruef_text += CQString("\n") + tr_("Auswertung ist nur zulässig, wenn alle Netzbetreibernummern korrekt sind!");
            durchgefallen();
            return;
        }
        fnetzbetreiber_geprueft = true;
        bestanden();
    }

    if (!ffilter_geprueft) {
        bool ok = ist_kein_stoerungsfilter_aktiv();
        if (!ok) {
            struct SFilter {
                const char* schluessel;
                const char* name;
            } const filter[] = {
                {"/Privat/Filter/Anlassart", "Anlässe"},     {"/Privat/Filter/FehlerOrtart", "Fehlerorte"},
                {"/Privat/Filter/Spannungsart", "Spannungsgruppe"}, {"/Privat/Filter/Auswirkungsart", "Auswirkung"},
                {"/Privat/Filter/Fehlerartart", "Fehlerart"}, {"/Privat/Filter/Statusart", "Status"},
            };
            int gesetzt = 0;
            for (const SFilter& f : filter) {
                if (zahl(f.schluessel) == 0) continue;
                fpruef_text += tr_(f.name) + CQString(" ");
                ++gesetzt;
            }
            const unsigned zeitmodus = zahl("/Privat/Filter/Auswahlart");
            if (zeitmodus != 0) {
                fpruef_text += tr_("Störungsbeginn");
                if (zeitmodus == 1 && gesetzt == 0) {
                    fpruef_text += CQString(" ") + tr_("Zeitbereich");
                    const CZeitVDN von(CQString(gib_text_einstellung("/Privat/Filter/Zeitbereich von")));
                    const CZeitVDN bis(CQString(gib_text_einstellung("/Privat/Filter/Zeitbereich bis")));
                    const CZeitVDN anfang(1, 1, jahr, 0, 0, 0, 0);
                    const CZeitVDN ende(31, 12, jahr, 23, 59, 0, 0);
                    if (von <= anfang && bis >= ende)
                        ok = true;
                    else
                        fpruef_text += CQString(":") + tr_("Muss Auswertejahr vollständig beinhalten !");
                }
            }
        }
        if (!ok) {
            fpruef_text += CQString("\n") + tr_("Auswertung ist nur zulässig, wenn keine Filterung aktiviert ist!");
            durchgefallen();
            return;
        }
        ffilter_geprueft = true;
        bestanden();
    }

    if (!fstoerungen_geprueft) {
        const CQString evu = gib_gewaehlten_netzbetreiber();
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        if (evu == text_alle()) {
            netze = gib_netze_des_jahres(static_cast<uint32_t>(jahr));
        } else {
            for (const CNetzZeiger& netz : gib_netze_des_betreibers(evu)) {
                auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
                if (voll && static_cast<int>(voll->gib_schluessel_wert().jahr) == jahr) netze.push_back(voll);
            }
        }
        bool fehlerhaft = false;
        for (const auto& netz : netze) {
            for (CStoerung* stoerung : netz->gib_stoerungen(58)) {
                if (stoerung && stoerung->ist_vdnrelevant(false) && stoerung->gib_pruefstatus_vdn() == 2) {
                    fehlerhaft = true;
                    break;
                }
            }
            if (fehlerhaft) break;
        }
        if (fehlerhaft) {
            fpruef_text = tr_("Im Jahr %1 ist mindestens eine Störung fehlerhaft!").arg(jahr) + CQString("\n") +
                          tr_("Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!");
            durchgefallen();
        } else {
            fstoerungen_geprueft = true;
            bestanden();
            fpruefung_ok = true;
        }
    }
    pruefe_eingaben_1();
}

void CAutoAuswertWiz::fuelle_netzbetreiber()
{
    const int jahr = gib_gewaehltes_jahr();
    const CQString zuletzt(gib_evu_zuletzt_verwendet());
    std::set<CQString> nummern;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && static_cast<int>(netz->gib_schluessel_wert().jahr) == jahr)
            nummern.insert(netz->gib_schluessel_wert().evunummer);

    fnetzbetreiber_nummern.clear();
    fEVUCombo->clear();
    int position = 0;
    for (const CQString& nummer : nummern) {
        if (nummer == zuletzt) position = fnetzbetreiber_nummern.size();
        fEVUCombo->addItem(QStringLiteral("%1 %2").arg(nummer, gib_katalogtext(nummer)));
        fnetzbetreiber_nummern.append(nummer);
    }
    const bool kunde = ist_kundenversion_mit_pruefung();
    if (kunde) {
        for (const CQString& region : regionsnamen()) {
            fEVUCombo->addItem(region);
            fnetzbetreiber_nummern.append(region);
        }
    }
    fEVUCombo->addItem(text_alle());
    fnetzbetreiber_nummern.append(text_alle());
    fEVUCombo->setCurrentIndex(kunde ? fnetzbetreiber_nummern.size() - 1 : position);
}
