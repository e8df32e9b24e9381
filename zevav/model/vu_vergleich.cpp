// Comparison of supply-restoration stages and the change-history entries of
// an edited, added or removed stage.
#include "zevav/model/cversorgungsstufen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/historietexte.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/widgets/zeittexte.h"

#include <cmath>

namespace {

// Differences up to 0.0001 count as equal: 1.00005 against 1.0 does not deviate, 1.001 does. A NaN
// gives false here, the opposite of geaendert.
bool weicht_ab(double a, double b) { return std::fabs(a - b) > 0.0001; }

// Exact comparison; a NaN on either side is a difference.
bool geaendert(double a, double b) { return !(a == b); }

// Static, because text() hands out references and needs an object that outlives the call.
const CQString& leer()
{
    static const CQString text{QLatin1String("")};
    return text;
}

// The texts of a full stage; a base stage has none.
const CQString& text(const CVu_base& vu, const CQString& (CVersorgungsstufen::*gib)() const)
{
    // For a full stage the getter's own reference is passed on, so the result must not be used
    // after the stage is gone or its text has changed.
    const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(&vu);
    return stufe ? (stufe->*gib)() : leer();
}

// Widened to a signed 64-bit number, so counts above 2147483647 stay positive.
CQString zahl_u(uint32_t wert) { return historie::zahl(static_cast<long long>(wert)); }

}  // namespace

// Leaves at the first difference. The fault of this stage, not of the other, decides which
// quantity counts; a stage without a fault is equal to nothing, not even to itself.
bool CVu_base::ist_gleich(const CVu_base& other) const
{
    if (fbeginn.wert() != other.fbeginn) return false;
    if (fende.wert() != other.fende) return false;
    if (weicht_ab(funterbr_wirkleistung, other.funterbr_wirkleistung)) return false;
    const CStoerung* st = gib_stoerung();
    if (!st) return false;
    // Only one of the two quantities is compared. Under MVA capture, stages with 3 and 4 stations
    // but the same entered power pass this step; otherwise the power is ignored and the station
    // counts must match exactly.
    if (st->ist_mva_erfassung()) {
        // The entered values on both sides: an entered value against an
        // estimate would make a stage unequal to its own copy.
        if (weicht_ab(funterbr_scheinleistung, other.funterbr_scheinleistung)) return false;
    } else if (fanz_unterbr_stationen != other.fanz_unterbr_stationen) {
        return false;
    }
    if (gib_anz_unterbr_kunden_geregelt() != other.gib_anz_unterbr_kunden_geregelt()) return false;
    if (weicht_ab(fausgef_mwmin, other.fausgef_mwmin) || weicht_ab(fausgef_mvamin, other.fausgef_mvamin) ||
        weicht_ab(fausgef_kundenmin, other.fausgef_kundenmin) ||
        weicht_ab(fausgef_stationenmin, other.fausgef_stationenmin))
        return false;

    const auto* a = dynamic_cast<const CVersorgungsstufen*>(this);
    const auto* b = dynamic_cast<const CVersorgungsstufen*>(&other);
    // True when just one side is a full stage. Past this line a and b are both set or both null,
    // so testing a alone is enough below.
    if (!a != !b) return false;
    if (a) {
        // Only these texts count, and case matters. Stages that differ solely in another text,
        // such as gib_ts_name, still compare as equal.
        for (auto gib : {&CVersorgungsstufen::gib_sttext, &CVersorgungsstufen::gib_stkennung,
                         &CVersorgungsstufen::gib_droenmel_station_text, &CVersorgungsstufen::gib_uw,
                         &CVersorgungsstufen::gib_abgang, &CVersorgungsstufen::gib_gemeinde,
                         &CVersorgungsstufen::gib_kundenname})
            if (QString::compare((a->*gib)(), (b->*gib)(), Qt::CaseSensitive) != 0) return false;
    }
    if (fvutyp != other.fvutyp || fvdnrelevant != other.fvdnrelevant) return false;
    return !a || a->ist_anz_unterbr_kunden_berechnet() == b->ist_anz_unterbr_kunden_berechnet();
}

// Called on the stage in its new state, with the old state as vorher. Each changed field yields an
// entry of its own, passed to the fault of this stage; without a fault nothing is recorded.
void CVu_base::protokolliere_aenderungen(const CVu_base& vorher) const
{
    CStoerung* st = gib_stoerung();
    if (!st) return;
    CHistorieEintrag eintrag = historie::vorlage();
    // The level picks both the wording of the head and the one quantity recorded: 0 the customers,
    // 1 the apparent power, any other the active power. A change in one of the other two
    // quantities leaves no entry.
    const int ebene = st->gib_spannungsebene();

    // The head is built from the new values, so even the entry for a changed begin names the stage
    // by its new begin.
    const QString zeiten = QStringLiteral("VU; %1-%2; ").arg(historie::zeit_kurz(fbeginn), historie::zeit_kurz(fende));
    QString kopf;
    if (ebene == 0)
        kopf = zeiten + QStringLiteral("%1 LV ").arg(zahl_u(fanz_unterbr_kunden));
    else
        kopf = zeiten + QStringLiteral("%1; %2 ").arg(text(*this, &CVersorgungsstufen::gib_stkennung),
                                                      text(*this, ebene == 1 ? &CVersorgungsstufen::gib_gemeindeschluessel
                                                                             : &CVersorgungsstufen::gib_sttext));

    // The head replaces the %1 of the attribute: at level 0, "%1:Ende" becomes "VU; begin-end; n
    // LV :Ende". One entry object serves all calls; only its three texts are overwritten, so what
    // historie::vorlage() filled in otherwise goes out with each entry.
    auto melde = [&](const char* attribut, const QString& alt, const QString& neu) {
        eintrag.fattribut = CQString(QString::fromUtf8(attribut).arg(kopf));
        eintrag.falter_wert = CQString(alt);
        eintrag.fneuer_wert = CQString(neu);
        st->merke_vu_aenderung(eintrag);
    };

    if (fvdnrelevant != vorher.fvdnrelevant)
        melde("%1:FNN-relevant", historie::ja_nein(vorher.fvdnrelevant), historie::ja_nein(fvdnrelevant));
    if (!(fbeginn.wert() == vorher.fbeginn))
        melde("%1:Beginn", historie::zeit_lang(vorher.fbeginn), historie::zeit_kurz(fbeginn));
    if (!(fende.wert() == vorher.fende)) melde("%1:Ende", historie::zeit_lang(vorher.fende), historie::zeit_kurz(fende));
    if (ebene == 0) {
        if (fanz_unterbr_kunden != vorher.fanz_unterbr_kunden)
            melde("%1:Anzahl unterbrochener LV", zahl_u(vorher.fanz_unterbr_kunden), zahl_u(fanz_unterbr_kunden));
    } else if (ebene == 1) {
        // Compared exactly, unlike in ist_gleich: a power changed from 1.0 to 1.00005 is recorded
        // here although ist_gleich sees no difference.
        if (geaendert(funterbr_scheinleistung, vorher.funterbr_scheinleistung))
            melde("%1:unterbrochene Scheinleistung", historie::zahl(vorher.funterbr_scheinleistung),
                  historie::zahl(funterbr_scheinleistung));
    } else if (geaendert(funterbr_wirkleistung, vorher.funterbr_wirkleistung)) {
        melde("%1:unterbrochene Wirkleistung", historie::zahl(vorher.funterbr_wirkleistung),
              historie::zahl(funterbr_wirkleistung));
    }

    // The labels do not follow the getters' names: the Trafoklasse is held in gib_kundenname, the
    // Netzbetreibernummer in gib_abgang. Base stages read as empty texts, so two of them yield no
    // entry from this table.
    const std::pair<const char*, const CQString& (CVersorgungsstufen::*)() const> texte[] = {
        {"%1:Netzbetreibername", &CVersorgungsstufen::gib_droenmel_station_text},
        {"%1:Netzbetreibernummer", &CVersorgungsstufen::gib_abgang},
        {"%1:Trafoklasse", &CVersorgungsstufen::gib_kundenname},
        {"%1:Kennung Trafo", &CVersorgungsstufen::gib_gemeindeschluessel},
        {"%1:Kennung Station", &CVersorgungsstufen::gib_stkennung},
        {"%1:Name Station", &CVersorgungsstufen::gib_sttext}};
    for (const auto& t : texte) {
        const CQString& alt = text(vorher, t.second);
        const CQString& neu = text(*this, t.second);
        if (QString::compare(alt, neu, Qt::CaseSensitive) != 0) melde(t.first, alt, neu);
    }
    if (fvutyp != vorher.fvutyp)
        melde("%1:VU-Typ", historie::zahl(static_cast<long long>(vorher.fvutyp)),
              historie::zahl(static_cast<long long>(fvutyp)));
}

// Records the whole stage in a single entry: the attribute says which stage and whether it was
// added or removed, the summary lists its values. Without a fault nothing is recorded.
void CVu_base::protokolliere_neu_oder_entfernt(bool neu) const
{
    CStoerung* st = gib_stoerung();
    if (!st) return;
    const int ebene = st->gib_spannungsebene();
    const CQString dauer = CQString(formatiere_dauer_hhmm(gib_dauer_sekunden(), false) + QStringLiteral(" min"));
    const QString kennung = QString::fromLatin1(fvdnrelevant ? "J" : "N");
    const QString zeiten = QStringLiteral("VU; %1-%2; ").arg(historie::zeit_kurz(fbeginn), historie::zeit_kurz(fende));
    const QString aktion = neu ? QStringLiteral("Ergänzt") : QStringLiteral("Entfernt");

    QString attribut;
    QString zusammenfassung;
    if (ebene == 0) {
        attribut = zeiten + QStringLiteral("%1 LV: ").arg(zahl_u(fanz_unterbr_kunden)) + aktion;
        zusammenfassung = QStringLiteral("%1; %2; %3").arg(kennung, dauer, gib_vutyp_kuerzel(fvutyp, 0));
    } else if (ebene == 1) {
        attribut = zeiten + QStringLiteral("%1; %2: ").arg(text(*this, &CVersorgungsstufen::gib_stkennung),
                                                            text(*this, &CVersorgungsstufen::gib_gemeindeschluessel)) +
                   aktion;
        // All eight texts go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a station name containing "%5" would itself be taken for a marker.
        zusammenfassung = QStringLiteral("%1; %2; %3; %4; %5; %6; %7; %8")
                              .arg(kennung, dauer,
                                   QStringLiteral("%1 MVA").arg(historie::zahl(gib_unterbr_scheinleistung())),
                                   gib_vutyp_name(fvutyp, ebene, st->gib_erfassungsmodus()),
                                   text(*this, &CVersorgungsstufen::gib_sttext),
                                   text(*this, &CVersorgungsstufen::gib_kundenname),
                                   text(*this, &CVersorgungsstufen::gib_droenmel_station_text),
                                   text(*this, &CVersorgungsstufen::gib_abgang));
    } else {
        attribut = zeiten + QStringLiteral("%1; %2: ").arg(text(*this, &CVersorgungsstufen::gib_stkennung),
                                                            text(*this, &CVersorgungsstufen::gib_sttext)) +
                   aktion;
        // Serves every level other than 0 and 1, and asks for the type's short form with a fixed 2
        // whatever the level. The power stands before the duration here, whereas level 1 puts the
        // duration first.
        zusammenfassung = QStringLiteral("%1; %2; %3; %4")
                              .arg(kennung, QStringLiteral("%1 MW").arg(historie::zahl(funterbr_wirkleistung)), dauer,
                                   gib_vutyp_kuerzel(fvutyp, 2));
    }

    // Just one side of the entry is filled: an added stage has only a new value, a removed one
    // only an old value. The conditional selects the member itself, so the assignment writes into
    // the entry.
    CHistorieEintrag eintrag;
    eintrag.fattribut = CQString(attribut);
    (neu ? eintrag.fneuer_wert : eintrag.falter_wert) = CQString(zusammenfassung);
    st->merke_vu_aenderung(eintrag);
}
