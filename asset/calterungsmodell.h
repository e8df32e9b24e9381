// Ageing model of one kind of equipment: per year of age the expected
// failures per year and unit of quantity with the bounds of its confidence
// interval. Type 1 is the curve without a fault, type 2 the curve with a
// fault of the same key. The key's star point holds the model type, its
// network number the model number.
#pragma once

#include "asset/asset_datenbank.h"
#include "asset/cbasismengeobject.h"
#include "asset/sortierte_zuordnung.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class CSqlFelder;
class QSqlQuery;

// One point of the curve. The list of the model keeps the order of adding,
// vorgaenger/nachfolger the order of the curve.
struct CKurvenPunkt {
    CKurvenPunkt(uint32_t alter_, double rate_, double lim_unten_, double lim_oben_,
                 CKurvenPunkt* vorgaenger_ = nullptr, CKurvenPunkt* nachfolger_ = nullptr)
        : vorgaenger(vorgaenger_), nachfolger(nachfolger_), alter(alter_), rate(rate_),
          lim_unten(lim_unten_), lim_oben(lim_oben_)
    {
    }

    CKurvenPunkt* vorgaenger = nullptr;
    CKurvenPunkt* nachfolger = nullptr;
    int32_t zeile = -1;
    uint32_t alter = 0;
    double rate = 0.0;
    double lim_unten = 0.0;
    double lim_oben = 0.0;
};

class CAlterungsModell : public CBasisMengeObject {
public:
    CAlterungsModell();
    // Key and its required-flags from the argument; the model number stays
    // required as in the given key.
    explicit CAlterungsModell(const CBasisMengeKey& key);
    // Key and creator only: no id, name or curve.
    CAlterungsModell(const CAlterungsModell& other);
    explicit CAlterungsModell(const CAlterungsModell* other);
    CAlterungsModell& operator=(const CAlterungsModell&) = delete;
    // Frees the points of the curve, removed ones included.
    ~CAlterungsModell() override;

    // The point of that age, else with ersatz the point of the highest age.
    CKurvenPunkt* finde_punkt(int alter, const bool& ersatz) const;
    // auswahl 1 lower bound, 2 upper bound, else rate; never negative.
    double gib_rate(int alter, const int& auswahl) const;
    int berechne_ereignisse(int alter, double menge, const int& auswahl) const;
    // Quantities by construction year; each year rounded on its own, a
    // constant curve on the total when the years round to nothing.
    int berechne_ereignisse_summe(int jahr, const CBaujahrMengen& mengen,
                                  const int& auswahl) const;
    CQString gib_bezeichnung() const;
    bool ist_konstant() const { return fkonstant; }
    int gib_bestes_alter() const { return fbestes_alter; }

    // The model takes over the point in each of these.
    void fuege_punkt_ein(CKurvenPunkt* neu, CKurvenPunkt* vorgaenger, CKurvenPunkt* nachfolger);
    // Unlinks the point; it stays in the list until the curve is reset.
    bool entferne_punkt(CKurvenPunkt* punkt);
    void haenge_punkt_an(CKurvenPunkt* punkt);
    void verkette_punkte();
    // Frees all points; the curve table must be refilled afterwards.
    void setze_kurve_zurueck();
    // Hands the points of the chain in chain order to the curve table,
    // numbering their rows.
    void fuelle_tabellenzeilen(const std::function<void(CKurvenPunkt*)>& zeile_an_tabelle);

    const QList<CKurvenPunkt*>& gib_kurve() const { return fkurve; }
    // The points that are stored, in chain order: the chain from its head,
    // else the points left in the curve (unlinked ones not counted).
    std::vector<CKurvenPunkt*> gib_kette() const;

    // --- Persistence in the simulation database (tables e_t_alterungsmodelle
    // and e_t_alterkurven). Every operation answers with a bool and leaves
    // the reason of a failure in ffehlertext.

    // Fetches connection, description and the two tables' names.
    bool verbinde_datenbank();
    // The model whose key matches the model's key (curve not read).
    bool db_lese();
    // The model with this id, with its curve when mit_kurve.
    bool db_lese(int id, const bool& mit_kurve);
    // The model with the highest id (curve not read).
    bool db_lese_letztes();
    // The type-2 model of the key of the model with this id.
    bool db_lese_mit_stoerung(int id, const bool& mit_kurve);
    // Id of the default model pair of the key, else -1; a failed statement
    // is shown in a box.
    int finde_default();
    // neu: a new row, the key, then db_update; else db_update alone.
    bool db_create(const bool& neu);
    // Name, users, dates and the curve of a model read before.
    bool db_update();
    bool db_loesche();
    bool kurve_lesen();
    // Replaces the stored curve by the chain in memory.
    bool kurve_schreiben();
    bool kurve_punkt_schreiben(const CKurvenPunkt& punkt);
    bool kurve_db_loesche();

    // Names the result windows use.
    bool lese_stoerungskurve(int id, const bool& mit_kurve) { return db_lese_mit_stoerung(id, mit_kurve); }
    CKurvenPunkt* gib_eintrag(int alter) const { return finde_punkt(alter, false); }
    int gib_anzahl(int alter, double menge, const int& auswahl) const
    {
        return berechne_ereignisse(alter, menge, auswahl);
    }

    int32_t fid = -1;
    bool fkonstant = false;
    int32_t fbestes_alter = 0;
    CZeitVDN faktuelldatum;
    CZeitVDN ferstelldatum;
    CQString faktuellanwender;
    CQString fersteller;
    CQString fname{"default"};
    CQString ffehlertext;

private:
    friend class CListeAlterungsModelle;
    double wert_von(const CKurvenPunkt& punkt, const int& auswahl) const;

    CQString spalte(unsigned int nr) const;
    CQString kurvenspalte(unsigned int nr) const;
    struct SBedingungen;
    CQString baue_select() const;
    // The select, then rest; the first row read. False on a failed statement.
    bool lies_modell(const QString& rest, const CSqlFelder& werte, const QString& text);
    bool lese_datensatz(const QSqlQuery& abfrage);
    // ",column=?" with the value to the asset module's decimal places,
    // NULL for 99999999.
    void schreibe_feld_double(CSqlFelder& felder, const CQString& spalte, double wert) const;
    // Reports the failed statement and sets ffehlertext (and the error log).
    void melde_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte, const char* methode,
                      const CQString& tabelle, const QString& text, bool protokollieren);

    // Runs a writing statement; a failure is reported and logged.
    bool schreibe(const CQString& sql, const CSqlFelder& werte, const char* methode, const CQString& tabelle,
                  const QString& text);
    // A new row of the table by the connection's new-record call (and the
    // insert of the id where the caller must make it).
    bool neue_zeile(const CQString& tabelle, const CQString& idspalte, int& id, const char* methode,
                    const QString& text);

    CAssetBindung fbindung;
    CQString ftabellenname;
    CQString fkurventabelle;

    QList<CKurvenPunkt*> fkurve;
    // Points unlinked by entferne_punkt, still in the list.
    std::set<const CKurvenPunkt*> fentfernt;
};
