// Municipality and station look-ups of customer versions 17 and 44 on the
// customer tables "ux_gemeinden" (bnetza_nr, netz_nr, gemeinde, gkz, ort,
// plz) and "ux_stationen" (bnetza_nr, netz_nr, uw, uw_kz, leitung, station,
// station_kz, plz), always for one network (BNetzA operator number and
// network number). Every value is bound; the wait cursor shows while a
// query runs. A list is the empty text followed by the distinct trimmed
// values in code-unit order; a single look-up gives the first non-empty
// trimmed value. A failing query is reported and gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <ostream>

class CComboBox;

class CGREVTAL_FUNKTIONEN : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    static QStringList gib_gemeindeliste(const CQString& bnetza_nr, const CQString& netz_nr);
    static CQString gib_gemeindeschluessel(const CQString& bnetza_nr, const CQString& netz_nr,
                                           const CQString& gemeinde);
    static QStringList gib_ortliste(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& gemeinde);
    // Postcode of a place ("ux_gemeinden").
    static CQString gib_plz(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& gemeinde,
                            const CQString& ort);

    static QStringList gib_uwliste(const CQString& bnetza_nr, const CQString& netz_nr);
    static CQString gib_uwschluessel(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw);
    static QStringList gib_leitungliste(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw);
    static QStringList gib_stationliste(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw,
                                        const CQString& leitung);
    static CQString gib_stationschluessel(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw,
                                          const CQString& leitung, const CQString& station);
    // Postcode of a station ("ux_stationen").
    static CQString gib_plz(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw,
                            const CQString& leitung, const CQString& station);

    // Clears the box when asked, adds the list, adds the current text when
    // asked and missing, then selects the current text.
    static void fuelle_combobox(CComboBox* box, const QStringList& liste, const CQString& aktuell, bool behalten,
                                bool leeren);
};
