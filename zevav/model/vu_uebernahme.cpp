// Taking a template stage's values into a stage of the same fault.
#include "zevav/model/cversorgungsstufen.h"

#include "zevav/model/cdateninterface.h"

namespace {

// Without a data interface, or with the setting unset, the answer is false. The setting is read
// afresh on each call, so a change takes effect with the next stage taken.
bool ende_mitziehen()
{
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    if (!daten) return false;
    const QVariant wert = daten->gib_einstellung(CQString("/Orvesta/Auto_VUEnde"));
    return wert.isValid() && wert.toBool();
}

}  // namespace

// Works field by field: a value is taken when the template has one and either ueberschreiben is
// set or the own one is empty. An empty template value therefore never clears an own one. With own
// station "A" and template "B" the result is "A", or "B" with ueberschreiben; an empty template
// leaves "A" in both cases.
void CVu_base::uebernehme_werte(const CVersorgungsstufen& vorlage, bool ueberschreiben)
{
    const auto nimm = [ueberschreiben](bool vorlage_gesetzt, bool eigen_leer) {
        return vorlage_gesetzt && (ueberschreiben || eigen_leer);
    };
    if (nimm(vorlage.fvutyp != 0, fvutyp == 0)) fvutyp = vorlage.fvutyp;
    // The begin goes before the end: the test for the end reads fende only after this call, so an
    // end set along with the begin would already count as the stage's own.
    if (nimm(!vorlage.fbeginn->ist_ungueltig(), fbeginn->ist_ungueltig()))
        setze_beginn(vorlage.fbeginn, true, ende_mitziehen());
    if (nimm(!vorlage.fende->ist_ungueltig(), fende->ist_ungueltig())) setze_ende(vorlage.fende, false);

    // Null for a plain base stage, which then takes only the type, the times and the figures that
    // need no full stage.
    auto* stufe = dynamic_cast<CVersorgungsstufen*>(this);
    if (stufe) {
        using G = CQString (CVersorgungsstufen::*)() const;
        using S = void (CVersorgungsstufen::*)(const CQString&);
        const auto text = [&](const CQString& v, const CQString& eigen, S setze) {
            if (nimm(!v.isEmpty(), eigen.isEmpty())) (stufe->*setze)(v);
        };
        text(vorlage.gib_uw(), stufe->gib_uw(), &CVersorgungsstufen::setze_uw);
        text(vorlage.gib_abgang(), stufe->gib_abgang(), &CVersorgungsstufen::setze_abgang);
        if (nimm(!vorlage.gib_gemeindeschluessel().isEmpty(), stufe->gib_gemeindeschluessel().isEmpty()))
            stufe->setze_gemeindeschluessel(vorlage.gib_gemeindeschluessel());
        text(vorlage.gib_gemeinde(), stufe->gib_gemeinde(), &CVersorgungsstufen::setze_gemeinde);
        text(vorlage.gib_droenmel_station_text(), stufe->gib_droenmel_station_text(),
             &CVersorgungsstufen::setze_droenmel_station_text);
        // Each row names getter and setter of the same text, and the one getter reads both the
        // template and the own side. A further text needs only a row here, provided its getter
        // returns by value as G demands.
        const struct {
            G gib;
            S setze;
        } abschnitte[] = {
            {&CVersorgungsstufen::gib_lv_name, &CVersorgungsstufen::setze_lv_name},
            {&CVersorgungsstufen::gib_lv_nummer, &CVersorgungsstufen::setze_lv_nummer},
            {&CVersorgungsstufen::gib_branche, &CVersorgungsstufen::setze_branche},
            {&CVersorgungsstufen::gib_trafoname, &CVersorgungsstufen::setze_trafoname},
            {&CVersorgungsstufen::gib_trafotyp, &CVersorgungsstufen::setze_trafotyp},
            {&CVersorgungsstufen::gib_ts_name, &CVersorgungsstufen::setze_ts_name},
            {&CVersorgungsstufen::gib_ts_nummer, &CVersorgungsstufen::setze_ts_nummer},
            {&CVersorgungsstufen::gib_ts_typ, &CVersorgungsstufen::setze_ts_typ},
        };
        for (const auto& a : abschnitte) text((vorlage.*a.gib)(), (stufe->*a.gib)(), a.setze);
    }

    // 99999999 marks a figure as not entered, here and below. Zero is a real value: a template's
    // 0.0 replaces an own 99999999.0. The exact comparison works because a double holds this whole
    // number without rounding.
    if (nimm(vorlage.funterbr_wirkleistung != 99999999.0, funterbr_wirkleistung == 99999999.0))
        setze_unterbr_wirkleistung(vorlage.funterbr_wirkleistung, false);
    const double schein = vorlage.gib_unterbr_scheinleistung();
    if (nimm(schein != 99999999.0, gib_unterbr_scheinleistung() == 99999999.0))
        setze_unterbr_scheinleistung(schein, false);
    if (stufe && nimm(vorlage.gib_double0() != 99999999.0, stufe->gib_double0() == 99999999.0))
        stufe->setze_double0(vorlage.gib_double0());
    if (nimm(vorlage.fanz_unterbr_stationen != 99999999, fanz_unterbr_stationen == 99999999))
        setze_anz_unterbr_stationen(vorlage.fanz_unterbr_stationen, false);
    const uint32_t kunden = vorlage.gib_anz_unterbr_kunden_geregelt();
    if (nimm(kunden != 99999999, gib_anz_unterbr_kunden_geregelt() == 99999999))
        setze_anz_unterbr_kunden(kunden, false);
    if (stufe && nimm(vorlage.gib_energie() != 99999999.0, stufe->gib_energie() == 99999999.0))
        stufe->setze_energie(vorlage.gib_energie());
}
