// Customer version 24: the look-ups in the customer's network tables
// (ORVESTA_*) and in the street directory ux_strassen of the gas database.
// All static, on the gas database's own connection; every value is bound.
// A missing or closed connection is logged and gives the empty result, a
// failed statement is reported and gives it too. The lists live until
// program end; the district and supply-area lists are read once.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <iosfwd>
#include <set>
#include <utility>
#include <vector>

class CAuswahlTabelle;
class CComboBox;

class CHUVANTO_Gasfunktionen : public CObjekt {
public:
    ORV_KLASSE

    ~CHUVANTO_Gasfunktionen() override;
    void ausgabe(std::ostream& os) const override;

    // ---- network tables
    // Mode 1: "Ereignisvorfall" alone, no database; mode 0: one empty entry;
    // else the empty entry and the "G" reasons in the table's order.
    static QStringList lese_auftragsgruende(int modus);
    // House connections into ffoelemente (eight tab-ended values each,
    // distinct, sorted, the empty text first). A pattern with "*" uses it
    // as "%", else "%text%". By district: netzbezirk and netzgemeinde,
    // otherwise versorgungsbereich equal the criterion.
    static bool lese_foelemente(const CQString& kriterium, const CQString& gemeinde, const CQString& muster,
                                bool nach_bezirk);
    // Empty text on success, else the failure message.
    static CQString leseAnlageStation();
    // The station pick list; an accepted choice lands in
    // fgewaehlte_station / fgewaehlte_station_daten; true when accepted.
    static bool waehle_anlage_station();
    static CQString gib_stationsbezeichnung(const CQString& nummer);
    static bool lese_bezirke();
    static bool lese_gemeinden(const CQString& bezirk);
    static bool lese_versorgungsbereiche();
    // Clear (when asked), the list, the current text appended when missing
    // and not empty (when asked), then the current text selected.
    static void fuelle_combobox_liste(CComboBox* box, const QStringList& liste, const CQString& text,
                                      bool fehlende_ergaenzen, bool leeren);

    static QStringList& gib_bezirke();
    static QStringList& gib_gemeinden();
    static QStringList& gib_versorgungsbereiche();
    static QStringList& gib_foelemente();
    // Number; municipality, designation, district, G3E_FID joined by tabs.
    static std::vector<std::pair<CQString, CQString>>& gib_stationen();
    static CQString& gib_gewaehlte_station();
    static CQString& gib_gewaehlte_station_daten();
    // Runs the pick list (unset: modally); tests answer in its place.
    static std::function<bool(CAuswahlTabelle&)>& auswahl_anzeige();

    // ---- street directory ux_strassen
    static std::set<CQString> gib_plz();
    static bool pruefe_plz(const CQString& plz);
    static std::set<CQString> gib_orte(const CQString& plz);
    static std::set<CQString> gib_ortteile(const CQString& plz, const CQString& gemeinde);
    static std::set<CQString> gib_strassen(const CQString& plz, const CQString& gemeinde, const CQString& ortsteil);
    static CQString gib_ort_aus_ortsteil(const CQString& ortsteil);
    static CQString gib_plz_aus_strasse(const CQString& strasse);
    static CQString gib_plz_aus_ortsteil(const CQString& ortsteil);
    static bool pruefe_plz_aus_ortsteil(const CQString& ortsteil, const CQString& plz);
    static CQString gib_plz_aus_ort(const CQString& gemeinde);
    static bool pruefe_plz_aus_ort(const CQString& gemeinde, const CQString& plz);
    // Clear (when asked), the current text first when the list lacks it
    // (when asked, also an empty one), the list, the current text selected.
    static void fuelle_combobox_menge(CComboBox* box, const std::set<CQString>& liste, const CQString& text,
                                      bool fehlende_ergaenzen, bool leeren);
};
