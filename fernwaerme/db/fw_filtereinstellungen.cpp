#include "fernwaerme/db/fw_filtereinstellungen.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QDate>

namespace {

std::string als_text(const CZeitVDN& zeit) { return zeit.gib_datum_zeit_text(true, true, false); }

}  // namespace

bool gib_fw_filter_aktiv() { return gib_sv_fernwaermefilter_filter_aktiv().gib_wert() == E_JA; }

void setze_fw_filter_aktiv(bool aktiv) { gib_sv_fernwaermefilter_filter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN); }

unsigned int gib_fw_filter_auswahlart() { return gib_sv_fernwaermefilter_auswahlart().gib_wert(); }

void setze_fw_filter_auswahlart(unsigned int art) { gib_sv_fernwaermefilter_auswahlart().setze_wert(art); }

unsigned int gib_fw_filter_monate() { return gib_sv_fernwaermefilter_monate().gib_wert(); }

void setze_fw_filter_monate(unsigned int monate) { gib_sv_fernwaermefilter_monate().setze_wert(monate); }

bool gib_fw_filter_zukuenftige()
{
    return gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen().gib_wert() == E_JA;
}

void setze_fw_filter_zukuenftige(bool zukuenftige)
{
    gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(zukuenftige ? E_JA : E_NEIN);
}

CZeitVDN gib_fw_filter_zeit_von() { return lies_sektor_filterzeit(gib_sv_fernwaermefilter_zeitbereich_von().gib_wert()); }

CZeitVDN gib_fw_filter_zeit_bis() { return lies_sektor_filterzeit(gib_sv_fernwaermefilter_zeitbereich_bis().gib_wert()); }

void setze_fw_filter_zeit_von(const QString& text)
{
    gib_sv_fernwaermefilter_zeitbereich_von().setze_wert(text.toStdString());
}

void setze_fw_filter_zeit_bis(const QString& text)
{
    gib_sv_fernwaermefilter_zeitbereich_bis().setze_wert(text.toStdString());
}

void setze_fw_filter_zeit_von(const CZeitVDN& zeit) { gib_sv_fernwaermefilter_zeitbereich_von().setze_wert(als_text(zeit)); }

void setze_fw_filter_zeit_bis(const CZeitVDN& zeit) { gib_sv_fernwaermefilter_zeitbereich_bis().setze_wert(als_text(zeit)); }

bool ist_fw_zeitfilter_aus() { return !gib_fw_filter_aktiv() || gib_fw_filter_auswahlart() == 0; }

bool ist_fehlerfilter_inaktiv() { return ist_fw_zeitfilter_aus(); }

bool gib_fw_filter_zeitraum(const QDate& heute, SSektorStoerungsfilterZeitraum& zeitraum)
{
    zeitraum = SSektorStoerungsfilterZeitraum();
    if (ist_fw_zeitfilter_aus()) return false;
    return gib_sektor_stoerungsfilter_zeitraum(gib_fw_filter_auswahlart(), gib_fw_filter_zeit_von(),
                                               gib_fw_filter_zeit_bis(), gib_fw_filter_monate(),
                                               gib_fw_filter_zukuenftige(), heute, zeitraum);
}

bool gib_fw_netzfilter_aktiv()
{
    return gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv().gib_wert() == E_JA;
}

bool ist_fw_netzfilter_aktiv() { return gib_fw_netzfilter_aktiv(); }

void setze_fw_netzfilter_aktiv(bool aktiv)
{
    gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

QString gib_fw_netzfilter_netze() { return gib_sv_fernwaermenetzfilter_netze().gib_qwert(); }

void setze_fw_netzfilter_netze(const QString& text) { gib_sv_fernwaermenetzfilter_netze().setze_qwert(CQString(text)); }

std::set<int> gib_fw_netzfilter_ids() { return lies_sektor_netzfilter_ids(gib_fw_netzfilter_netze()); }

void fuege_fw_netzfilter_netz_hinzu(const QString& id)
{
    const QString alt = gib_fw_netzfilter_netze();
    const QString neu = sektor_netzfilter_mit(alt, id);
    if (neu != alt) setze_fw_netzfilter_netze(neu);
}

void entferne_fw_netzfilter_netz(const QString& id)
{
    const QString alt = gib_fw_netzfilter_netze();
    const QString neu = sektor_netzfilter_ohne(alt, id);
    if (neu != alt) setze_fw_netzfilter_netze(neu);
}
