// The address lists of the sectors' event pages (customer versions with a
// street directory): postcode, place, district and street of one address
// side chained over ux_strassen, each change written into the record.
// The callers block their page's signals around these and run their checks.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CComboBox;
class CSektorDatensatz;
class QWidget;

// One side's four lists and the record's columns behind them.
struct SSektorAdresslisten {
    CComboBox* plz = nullptr;
    CComboBox* ort = nullptr;
    CComboBox* ortsteil = nullptr;
    CComboBox* strasse = nullptr;
    int plz_spalte = -1;
    int ort_spalte = -1;
    int ortsteil_spalte = -1;
    int strasse_spalte = -1;
};

// The mandatory colour for an empty value, else white.
void faerbe_sektor_adressliste(CComboBox* box, const CQString& wert);

// Fills the four lists for the values (a postcode of other than five
// characters counts as empty); writes nothing into the record.
void fuelle_sektor_adresslisten(CCDataBase* db, const SSektorAdresslisten& g, CQString plz, const CQString& ort,
                                const CQString& ortsteil, const CQString& strasse);

// The postcode list changed: the postcode into the record; with
// nur_bekannte an unknown postcode stops there (false). Otherwise a single
// place and district are taken and the street is emptied.
bool sektor_adress_plz_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g,
                                 bool nur_bekannte);
// The place list changed: the postcode is looked up when missing or not
// the place's, a single district taken, the streets refilled; the record's
// street becomes the list's text, or empty with strasse_leeren.
void sektor_adress_ort_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g,
                                 bool strasse_leeren);
// The district list changed: place and postcode looked up where missing
// or not the district's, the streets refilled.
void sektor_adress_ortsteil_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g);
// The street list changed: a missing postcode taken from the street.
void sektor_adress_strasse_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g);

// The modal choice "auswahlNB" of one technical installation of the branch
// ("TW", "AW") from ux_anlagen, titled with the caller's translated title;
// empty when nothing was chosen.
CQString waehle_sektor_anlage(QWidget* eltern, CCDataBase* db, const CQString& sparte, const QString& titel,
                              const QString& ueberschrift);
