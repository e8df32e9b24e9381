#include "gas/navigation/cgasfilter.h"

#include "gas/cux_gas.h"
#include "gas/db/gas_filtereinstellungen.h"
#include "gas/gas_registrierung.h"

#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

CGasStoerungsfilter::CGasStoerungsfilter(QWidget* eltern, const char*)
    : CSektorStoerungsfilter(eltern, {"GasStoerungsfilter", "GasStoerungsfilter", "Gasstörungsauswahlfilter",
                                      QStringLiteral("dd.MM.yyyy hh:mm:ss"), true})
{
    fuelle();
}

CGasStoerungsfilter::~CGasStoerungsfilter() = default;

bool CGasStoerungsfilter::ist_ungefiltert() { return ist_stoerungsfilter_ungefiltert(); }

bool CGasStoerungsfilter::gib_filter_aktiv() { return gib_stoerungsfilter_aktiv(); }

void CGasStoerungsfilter::setze_filter_aktiv(bool aktiv) { setze_stoerungsfilter_aktiv(aktiv); }

void CGasStoerungsfilter::setze_auswahlart(unsigned int art) { setze_stoerungsfilter_auswahlart(art); }

void CGasStoerungsfilter::setze_monate(unsigned int monate) { setze_stoerungsfilter_monate(monate); }

void CGasStoerungsfilter::setze_zukuenftige_stoerungen(bool zukuenftige)
{
    setze_stoerungsfilter_zukuenftige(zukuenftige);
}

void CGasStoerungsfilter::setze_zeitbereich_von(const std::string& text) { setze_stoerungsfilter_von(text); }

void CGasStoerungsfilter::setze_zeitbereich_bis(const std::string& text) { setze_stoerungsfilter_bis(text); }

bool CGasStoerungsfilter::lies_aktiv() const { return gib_stoerungsfilter_aktiv(); }

unsigned int CGasStoerungsfilter::lies_auswahlart() const { return gib_stoerungsfilter_auswahlart(); }

unsigned int CGasStoerungsfilter::lies_monate() const { return gib_stoerungsfilter_monate(); }

bool CGasStoerungsfilter::lies_zukuenftige() const { return gib_stoerungsfilter_zukuenftige(); }

QDateTime CGasStoerungsfilter::lies_von() const { return gib_stoerungsfilter_von().gib_qdatetime(); }

QDateTime CGasStoerungsfilter::lies_bis() const { return gib_stoerungsfilter_bis().gib_qdatetime(); }

void CGasStoerungsfilter::schreibe_aktiv(bool aktiv) { setze_filter_aktiv(aktiv); }

void CGasStoerungsfilter::schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                                   const CZeitVDN& bis)
{
    setze_auswahlart(art);
    setze_monate(monate);
    setze_zukuenftige_stoerungen(zukuenftige);
    setze_zeitbereich_von(von.gib_datum_zeit_text(true, true, false));
    setze_zeitbereich_bis(bis.gib_datum_zeit_text(true, true, false));
}

void CGasStoerungsfilter::datenabgleich()
{
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotDatenabgleich();
}

void CGasStoerungsfilter::filterstatus()
{
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotFilterStatus();
}
