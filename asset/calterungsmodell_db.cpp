// Ageing models in the simulation database: the model row in
// e_t_alterungsmodelle, one row per curve point in e_t_alterkurven. Values
// are bound; names come from the table description.
#include "asset/asset_bezeichner.h"
#include "asset/asset_kommastellen.h"
#include "asset/calterungsmodell.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <cmath>

namespace {

// Marks a code of the key as not given. As a double, the same number makes schreibe_feld_double
// write NULL.
constexpr uint32_t kNichtGesetzt = 99999999u;

QString tr(const char* text) { return QCoreApplication::translate("CAlterungsModell", text); }

// The record is created on the first call and shared by later ones; error reports use it to name
// the class.
KlassenId klasse()
{
    static const KlassenId record = orv_erzeuge_record("CAlterungsModell", CBasisMengeObject::klassen_id());
    return record;
}

// Leaves z untouched when the value is NULL or not a number, so a caller must either test the
// result or set z beforehand.
bool als_int(const QVariant& wert, int& z)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const int v = wert.toInt(&ok);
    if (ok) z = v;
    return ok;
}

// Texts are bound as texts, also when empty (a null string would bind NULL).
QVariant text_wert(const CQString& text) { return QVariant(text.isNull() ? QStringLiteral("") : QString(text)); }

// Codes of the key that are left out of conditions and writes.
bool ist_angegeben(uint32_t wert) { return wert != 0 && wert != kNichtGesetzt; }

}  // namespace

CQString CAlterungsModell::spalte(unsigned int nr) const { return fbindung.spaltenname(e_t_alterungsmodelle, nr); }
CQString CAlterungsModell::kurvenspalte(unsigned int nr) const { return fbindung.spaltenname(e_t_alterkurven, nr); }

bool CAlterungsModell::verbinde_datenbank()
{
    // Clears the reason of an earlier failure. The table names are fetched anew with each call,
    // and the statements built afterwards rely on them and on the column names of the same
    // binding.
    ffehlertext.clear();
    if (!fbindung.binde(ffehlertext)) return false;
    ftabellenname = fbindung.tabellenname(e_t_alterungsmodelle);
    fkurventabelle = fbindung.tabellenname(e_t_alterkurven);
    return true;
}

// Shows the statement with its values first and then keeps the short text for the caller. Failed
// writes are also sent to the error log, while the reading methods pass false for that.
void CAlterungsModell::melde_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                                    const char* methode, const CQString& tabelle, const QString& text,
                                    bool protokollieren)
{
    zeige_sql_fehler(abfrage, sql, werte, klasse(), CQString(methode), tabelle);
    ffehlertext = CQString(text);
    if (protokollieren) CQCat::gib_instanz()->error(ffehlertext);
}

bool CAlterungsModell::schreibe(const CQString& sql, const CSqlFelder& werte, const char* methode,
                                 const CQString& tabelle, const QString& text)
{
    // Creating the query object runs the statement, and isActive then tells whether it succeeded.
    CSqlAbfrage abfrage(sql, werte, fbindung.verbindung);
    if (abfrage.isActive()) return true;
    melde_fehler(abfrage, sql, werte, methode, tabelle, text, true);
    return false;
}

bool CAlterungsModell::neue_zeile(const CQString& tabelle, const CQString& idspalte, int& id, const char* methode,
                                  const QString& text)
{
    // Stays -1 until the connection has handed out an id, so a failure leaves no old id behind.
    id = -1;
    bool einfuegen = false;
    ffehlertext = fbindung.verbindung->NeuerDatensatz(tabelle, idspalte, id, einfuegen);
    if (!ffehlertext.isEmpty()) return false;
    // The connection reports whether the row still has to be inserted. If not, the id alone is
    // enough; otherwise a row holding nothing but the id is written here. In both cases the caller
    // fills the other columns with an UPDATE.
    if (!einfuegen) return true;
    CSqlFelder werte;
    werte.binde(id);
    return schreibe(CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(tabelle, idspalte)), werte, methode,
                    tabelle, text);
}

// "(column=?)" conditions with their bound values.
struct CAlterungsModell::SBedingungen {
    // Conditions and values grow side by side, because the question marks are matched to the
    // values by position. Two calls of gleich give "(a=?) AND (b=?)" with two bound values. A
    // condition without a question mark may be added to teile alone.
    const CAlterungsModell& modell;
    CSqlFelder werte;
    QStringList teile;
    void gleich(unsigned int s, const QVariant& wert)
    {
        teile << QStringLiteral("(%1=?)").arg(modell.spalte(s));
        werte.binde(wert);
    }
    QString text() const { return teile.join(QStringLiteral(" AND ")); }
};

CQString CAlterungsModell::baue_select() const
{
    // lese_datensatz reads these columns by position, from 0 for the id to 13 for the date of the
    // last change. A column added or moved here needs the same change there.
    static const unsigned int spalten[] = {e_am_r_id,        e_am_s_evunr,           e_am_e_spggrp,
                                           e_am_s_nummer,    e_am_e_class,           e_am_e_subclass,
                                           e_am_e_typ1,      e_am_e_typ2,            e_am_s_name,
                                           e_am_e_motyp,     e_am_s_ersteller,       e_am_v_erstelldatum,
                                           e_am_s_aktuellanwender, e_am_v_aktuelldatum};
    QStringList namen;
    for (unsigned int s : spalten) namen << spalte(s);
    return CQString(QStringLiteral("SELECT %1 FROM %2").arg(namen.join(QLatin1Char(',')), ftabellenname));
}

bool CAlterungsModell::lese_datensatz(const QSqlQuery& abfrage)
{
    fbindung.verbindung->protokolliere_sql_zeile(abfrage, 11, false);
    // Sets the key back before reading, as als_int skips NULL columns and would otherwise leave
    // the codes of the model read before.
    CSchluessel& netz = fschluessel.fnetzschluessel;
    netz.evunummer.clear();
    netz.netz_nr.clear();
    netz.spgruppe = static_cast<ESpannungsgruppe>(kNichtGesetzt);
    netz.sternpunkt = static_cast<ESternpunkt>(kNichtGesetzt);
    fschluessel.fclass = kNichtGesetzt;
    // A code the key does not use is written as nothing (NULL) and reads
    // back as 0, as for customer version 38: left unset, the key of a
    // stored model would be incomplete and the model could not be saved
    // again.
    fschluessel.fsubclass = 0;
    fschluessel.ftyp1 = 0;
    fschluessel.ftyp2 = 0;
    fid = -1;
    fname.clear();
    fersteller.clear();
    faktuellanwender.clear();

    const CCDataBase* v = fbindung.verbindung;
    int z = 0;
    if (als_int(abfrage.value(0), z)) fid = z;
    netz.evunummer = v->gib_text(abfrage.value(1));
    if (als_int(abfrage.value(2), z)) netz.spgruppe = static_cast<ESpannungsgruppe>(z);
    // Only a model type above 0 is taken over; otherwise the type stays marked as not set.
    if (als_int(abfrage.value(9), z) && z > 0) netz.sternpunkt = static_cast<ESternpunkt>(z);
    netz.netz_nr = v->gib_text(abfrage.value(3));
    if (als_int(abfrage.value(4), z)) fschluessel.fclass = static_cast<uint32_t>(z);
    // Runs once the class is known and again once the subclass is known. The fmit flags are tested
    // only after the run that has the codes before them in place, so the order of these lines
    // matters.
    setze_beschriftungen();
    if (als_int(abfrage.value(5), z) && fmit_subclass) fschluessel.fsubclass = static_cast<uint32_t>(z);
    setze_beschriftungen();
    if (als_int(abfrage.value(6), z) && fmit_typ1) fschluessel.ftyp1 = static_cast<uint32_t>(z);
    if (als_int(abfrage.value(7), z) && fmit_typ2) fschluessel.ftyp2 = static_cast<uint32_t>(z);
    fname = v->gib_text(abfrage.value(8));
    fersteller = v->gib_text(abfrage.value(10));
    ferstelldatum = v->gib_zeit(abfrage.value(11));
    faktuellanwender = v->gib_text(abfrage.value(12));
    faktuelldatum = v->gib_zeit(abfrage.value(13));
    // A row without a readable id does not count as a model.
    return fid != -1;
}

bool CAlterungsModell::lies_modell(const QString& rest, const CSqlFelder& werte, const QString& text)
{
    const CQString sql(baue_select() + rest);
    CSqlAbfrage abfrage(sql, werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, werte, "db_lese", ftabellenname, text, false);
        return false;
    }
    // Reads the first row at most. An empty result is still answered with true, so callers set fid
    // to -1 beforehand and test it afterwards.
    if (abfrage.next()) lese_datensatz(abfrage);
    return true;
}

bool CAlterungsModell::db_lese()
{
    ffehlertext.clear();
    fid = -1;
    // Checked before the database is touched, because an incomplete key could not single out one
    // model.
    if (!fschluessel.ist_vollstaendig()) {
        ffehlertext = CQString(tr("Objektschlüssel unvollständig !"));
        return false;
    }
    if (!verbinde_datenbank()) return false;
    const CSchluessel& netz = fschluessel.fnetzschluessel;
    SBedingungen b{*this, {}, {}};
    b.gleich(e_am_s_evunr, text_wert(netz.evunummer));
    b.gleich(e_am_e_spggrp, static_cast<int>(netz.spgruppe));
    b.gleich(e_am_e_motyp, static_cast<int>(netz.sternpunkt));
    b.gleich(e_am_s_nummer, text_wert(netz.netz_nr));
    b.gleich(e_am_e_class, fschluessel.fclass);
    // A code that is 0 or not set adds no condition and so matches any stored value. With subclass
    // 0 and type code 5, only the type code is compared.
    if (ist_angegeben(fschluessel.fsubclass)) b.gleich(e_am_e_subclass, fschluessel.fsubclass);
    if (ist_angegeben(fschluessel.ftyp1)) b.gleich(e_am_e_typ1, fschluessel.ftyp1);
    if (ist_angegeben(fschluessel.ftyp2)) b.gleich(e_am_e_typ2, fschluessel.ftyp2);
    if (!lies_modell(QStringLiteral(" WHERE (%1);").arg(b.text()), b.werte,
                     tr("Fehler beim Zugriff auf Alterungsmodelle !")))
        return false;
    // Still -1 when the statement ran but no row matched.
    return fid != -1;
}

bool CAlterungsModell::db_lese(int id, const bool& mit_kurve)
{
    ffehlertext.clear();
    fid = -1;
    if (!verbinde_datenbank()) return false;
    CSqlFelder werte;
    werte.binde(id);
    if (!lies_modell(QStringLiteral(" WHERE %1=?;").arg(spalte(e_am_r_id)), werte,
                     tr("Fehler beim Zugriff auf Alterungsmodell !")))
        return false;
    // The curve comes second, as it is selected by the fid just read and needs the connection
    // opened above. When no model was found, kurve_lesen answers false. Without mit_kurve, points
    // already in memory stay as they are.
    if (mit_kurve && !kurve_lesen()) return false;
    return fid != -1;
}

bool CAlterungsModell::db_lese_letztes()
{
    ffehlertext.clear();
    fid = -1;
    if (!verbinde_datenbank()) return false;
    const CSqlFelder werte;
    // Sorted by descending id, so the one row that lies_modell reads is the model with the highest
    // id.
    if (!lies_modell(QStringLiteral(" ORDER BY %1 DESC;").arg(spalte(e_am_r_id)), werte,
                     tr("Fehler beim Zugriff auf Alterungsmodell !")))
        return false;
    return fid != -1;
}

bool CAlterungsModell::db_lese_mit_stoerung(int id, const bool& mit_kurve)
{
    // Clears the curve up front, so that the points of another model do not remain when no partner
    // is found.
    setze_kurve_zurueck();
    // Loads the model of the given id into this object, because the search for its partner is
    // built from the key read here.
    if (!db_lese(id, false)) return false;
    const CSchluessel& netz = fschluessel.fnetzschluessel;
    SBedingungen b{*this, {}, {}};
    b.gleich(e_am_e_spggrp, static_cast<int>(netz.spgruppe));
    // Without an operator number the condition is dropped, and a partner of any operator matches.
    if (!netz.evunummer.isEmpty()) b.gleich(e_am_s_evunr, text_wert(netz.evunummer));
    b.gleich(e_am_e_class, fschluessel.fclass);
    // Here the fmit flags decide, not the value: a code that the class uses is compared even when
    // it is 0.
    if (fmit_subclass) b.gleich(e_am_e_subclass, fschluessel.fsubclass);
    if (fmit_typ1) b.gleich(e_am_e_typ1, fschluessel.ftyp1);
    if (fmit_typ2) b.gleich(e_am_e_typ2, fschluessel.ftyp2);
    b.gleich(e_am_s_nummer, text_wert(netz.netz_nr));
    // The type is fixed in the text and adds no bound value, so the positions of the other values
    // stay right.
    b.teile << QStringLiteral("(%1=2)").arg(spalte(e_am_e_motyp));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3);")
                           .arg(spalte(e_am_r_id), ftabellenname, b.text()));
    CSqlAbfrage abfrage(sql, b.werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, b.werte, "db_lese", ftabellenname, tr("Fehler beim Zugriff auf Alterungsmodell !"),
                     false);
        return false;
    }
    int partner = -1;
    if (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 1, false);
        if (!als_int(abfrage.value(0), partner)) partner = -1;
    }
    // Without a partner the object keeps the key and id of the model first read, with an empty
    // curve.
    if (partner < 0) return false;
    // Reads the partner over the first model, so that id, key, name and curve all belong to the
    // type 2 model afterwards.
    return db_lese(partner, mit_kurve);
}

// Only looks up an id; the key, fid and the curve of this object stay unchanged.
int CAlterungsModell::finde_default()
{
    if (!verbinde_datenbank()) return -1;
    const CSchluessel& netz = fschluessel.fnetzschluessel;
    SBedingungen b{*this, {}, {}};
    b.gleich(e_am_e_spggrp, static_cast<int>(netz.spgruppe));
    b.gleich(e_am_e_class, fschluessel.fclass);
    for (const auto& [s, wert] : {std::pair<unsigned int, uint32_t>{e_am_e_subclass, fschluessel.fsubclass},
                                  {e_am_e_typ1, fschluessel.ftyp1},
                                  {e_am_e_typ2, fschluessel.ftyp2}}) {
        // Leaves out 999 as well, unlike ist_angegeben, so such a code does not narrow the search.
        if (wert != 0 && wert != 999 && wert != kNichtGesetzt) b.gleich(s, wert);
    }
    // The word is looked for in the column of the model number, not in that of the name.
    b.gleich(e_am_s_nummer, QStringLiteral("default"));
    const CQString evunr = spalte(e_am_s_evunr);
    const CQString motyp = spalte(e_am_e_motyp);
    // The sorting carries the search below: within one operator, the type 1 row has to come before
    // its type 2 row.
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4 FROM %5 WHERE (%6) ORDER BY %2 ASC,%3 ASC;")
                           .arg(spalte(e_am_r_id), evunr, motyp, spalte(e_am_s_nummer), ftabellenname,
                                b.text()));
    CSqlAbfrage abfrage(sql, b.werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, b.werte, klasse(), CQString("finde_default"), ftabellenname);
        const QString text = tr("Fehler beim Zugriff auf Alterungsmodell !");
        // A box only where one can be shown: the run asks from its worker.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
            QThread::currentThread() == QCoreApplication::instance()->thread())
            QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        else
            CQCat::gib_instanz()->error(CQString(text));
        return -1;
    }
    int gefunden = -1;
    int zustand = 0;
    while (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 4, false);
        const CQString nr = fbindung.verbindung->gib_text(abfrage.value(1));
        // Models without an operator number suit any key; those of another operator are passed
        // over.
        if (!nr.isEmpty() && nr != netz.evunummer) continue;
        int typ = 0;
        als_int(abfrage.value(2), typ);
        // A type 1 row opens a pair and a following row of another type completes it. Rows with id
        // 7 of type 1 and id 8 of type 2 give 7. A later type 1 row starts over, so the last one
        // decides, and without a row to complete it the answer is -1.
        if (typ == 1) {
            zustand = 1;
            int id = -1;
            gefunden = als_int(abfrage.value(0), id) ? id : -1;
        } else if (gefunden > -1) {
            zustand = 2;
        }
    }
    return zustand == 2 && gefunden > -1 ? gefunden : -1;
}

bool CAlterungsModell::db_create(const bool& neu)
{
    ffehlertext.clear();
    if (!fschluessel.ist_vollstaendig()) {
        ffehlertext = CQString(tr("Objektschlüssel unvollständig !"));
        return false;
    }
    if (!verbinde_datenbank()) return false;
    // An existing model keeps its stored key, as db_update does not write the key columns.
    if (!neu) return db_update();
    fid = -1;
    CCDataBase* v = fbindung.verbindung;
    const CQString idspalte = spalte(e_am_r_id);
    int id = -1;
    // Creates the row first; the key goes into it with the UPDATE below.
    if (!neue_zeile(ftabellenname, idspalte, id, "db_create", tr("Fehler beim Anlegen eines Alterungsmodells")))
        return false;
    // Must be set before db_update, which refuses a model without an id.
    fid = id;
    // The creation time is set only here; db_update writes back the one the object holds.
    ferstelldatum.setze_jetzt();
    const CSchluessel& netz = fschluessel.fnetzschluessel;
    CSqlFelder felder;
    // Adds a column and its value together, so that the order of the bound values follows the
    // order of the columns.
    auto setze = [&](unsigned int s, const QVariant& wert) {
        felder.haenge_spalte_an(spalte(s));
        haenge_wert_an(false, felder, platzhalter_text(), wert, CQString());
    };
    setze(e_am_s_evunr, text_wert(netz.evunummer));
    setze(e_am_e_spggrp, static_cast<int>(netz.spgruppe));
    setze(e_am_e_motyp, static_cast<int>(netz.sternpunkt));
    setze(e_am_s_nummer, text_wert(netz.netz_nr));
    setze(e_am_e_class, fschluessel.fclass);
    setze(e_am_e_subclass, fschluessel.fsubclass);
    if (ist_angegeben(fschluessel.ftyp1)) setze(e_am_e_typ1, fschluessel.ftyp1);
    if (ist_angegeben(fschluessel.ftyp2)) setze(e_am_e_typ2, fschluessel.ftyp2);
    setze(e_am_s_ersteller, text_wert(fersteller));
    v->schreibe_feld_zeit(false, felder, spalte(e_am_v_erstelldatum), ferstelldatum, false);
    // Bound last, because the question mark of the WHERE part comes after those of the columns.
    felder.binde(fid);
    // Each column is added with a leading comma, and mid(1) drops the first one: ",A=?,B=?"
    // becomes "A=?,B=?".
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname, felder.spalten().mid(1), idspalte));
    if (!schreibe(sql, felder, "db_create", ftabellenname, tr("Fehler beim Schreiben der Schlüssel eines Alterungsmodells")))
        return false;
    // Adds the name, the users and the dates, and stores the curve.
    return db_update();
}

bool CAlterungsModell::db_update()
{
    ffehlertext.clear();
    // Without an id there is no row to change, so a model must have been read or created before.
    if (fid == -1) {
        ffehlertext = CQString(tr("Das Objekt wurde nicht aus der Datenbank gelesen !"));
        return false;
    }
    if (!verbinde_datenbank()) return false;
    CCDataBase* v = fbindung.verbindung;
    faktuelldatum.setze_jetzt();
    CSqlFelder felder;
    auto setze = [&](unsigned int s, const QVariant& wert) {
        felder.haenge_spalte_an(spalte(s));
        haenge_wert_an(false, felder, platzhalter_text(), wert, CQString());
    };
    setze(e_am_s_name, text_wert(fname));
    setze(e_am_s_ersteller, text_wert(fersteller));
    // Written back from memory, so the object must hold the creation time of the stored model.
    v->schreibe_feld_zeit(false, felder, spalte(e_am_v_erstelldatum), ferstelldatum, false);
    setze(e_am_s_aktuellanwender, text_wert(faktuellanwender));
    v->schreibe_feld_zeit(false, felder, spalte(e_am_v_aktuelldatum), faktuelldatum, false);
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname, felder.spalten().mid(1), spalte(e_am_r_id)));
    if (!schreibe(sql, felder, "db_update", ftabellenname, tr("Fehler beim Update eines Altersmodells"))) return false;
    // The curve is stored only after the model row was written.
    return kurve_schreiben();
}

bool CAlterungsModell::db_loesche()
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(ftabellenname, spalte(e_am_r_id)));
    if (!schreibe(sql, werte, "db_loesche", ftabellenname, tr("Fehler beim Löschen eines Alterungsmodells")))
        return false;
    // Removes the points that belong to the same id. In memory, fid and the curve are kept.
    return kurve_db_loesche();
}

bool CAlterungsModell::kurve_lesen()
{
    // Frees the points held so far, so pointers to them must not be used after this call.
    setze_kurve_zurueck();
    // Holds until two rates differ, so an empty curve or a single point counts as constant.
    fkonstant = true;
    fbestes_alter = 0;
    double niedrigste = 99999999.0;
    if (fid == -1) return false;
    // Only checks for a connection and does not open one; verbinde_datenbank must have run before,
    // as it does in db_lese.
    if (!fbindung.verbindung) return false;
    CSqlFelder werte;
    werte.binde(fid);
    const CQString alter = kurvenspalte(e_ak_i_alter);
    // The order by age is needed twice: verkette_punkte links the points as they were read, and
    // the best age depends on it when rates are equal.
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4 FROM %5 WHERE (%6=?) ORDER BY %1 ASC;")
                           .arg(alter, kurvenspalte(e_ak_d_rate), kurvenspalte(e_ak_d_lim_unten),
                                kurvenspalte(e_ak_d_lim_oben), fkurventabelle, kurvenspalte(e_ak_g_id)));
    CSqlAbfrage abfrage(sql, werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, werte, "kurve_lesen", fkurventabelle, tr("Fehler beim Zugriff auf Alterungskurve !"),
                     false);
        return false;
    }
    bool erste = true;
    double vorher = 0.0;
    while (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 4, false);
        const uint32_t a = abfrage.value(0).toUInt();
        double rate = abfrage.value(1).toDouble();
        // Raised to 0 before the comparisons below, so that a negative rate can't become the
        // lowest one.
        if (rate < 0.0) rate = 0.0;
        haenge_punkt_an(new CKurvenPunkt(a, rate, abfrage.value(2).toDouble(), abfrage.value(3).toDouble()));
        // Comparing neighbours is enough, since a curve whose neighbours are all equal has one
        // rate throughout.
        if (!erste && fkonstant && rate != vorher) fkonstant = false;
        // Strictly lower, so the youngest age wins a tie. Rates of 0.03, 0.01 and 0.01 at the ages
        // 0, 1 and 2 give best age 1.
        if (niedrigste > rate) {
            niedrigste = rate;
            fbestes_alter = static_cast<int32_t>(a);
        }
        vorher = rate;
        erste = false;
    }
    // Turns the list into the chain that the table and kurve_schreiben walk along.
    verkette_punkte();
    return true;
}

std::vector<CKurvenPunkt*> CAlterungsModell::gib_kette() const
{
    std::vector<CKurvenPunkt*> kette;
    CKurvenPunkt* kopf = nullptr;
    for (CKurvenPunkt* p : fkurve) {
        // Looks for the head in the same way as fuelle_tabellenzeilen, so that a chain is stored
        // in the order the table shows.
        if (!p->vorgaenger && p->nachfolger) {
            kopf = p;
            break;
        }
    }
    if (kopf) {
        std::set<const CKurvenPunkt*> gesehen;
        // A point met a second time ends the walk, so links that form a loop can't keep it
        // running.
        for (CKurvenPunkt* p = kopf; p && gesehen.insert(p).second; p = p->nachfolger) kette.push_back(p);
        return kette;
    }
    // No chain of two: the points left in the curve (unlinked ones not
    // counted), so that a curve edited down to one point keeps it.
    for (CKurvenPunkt* p : fkurve)
        if (!fentfernt.count(p)) kette.push_back(p);
    return kette;
}

bool CAlterungsModell::kurve_schreiben()
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    // The old rows have to go first: the new ones get fresh ids, and the deletion takes all rows
    // of this model.
    if (!kurve_db_loesche()) return false;
    int zeile = 0;
    const std::vector<CKurvenPunkt*> kette = gib_kette();
    // Rows are numbered from 0 in the order they are stored. A lone point without a successor
    // keeps the number it has.
    const bool mit_zeilen = kette.size() > 1 || (kette.size() == 1 && kette.front()->nachfolger);
    for (CKurvenPunkt* p : kette) {
        if (mit_zeilen) p->zeile = zeile++;
        // The first point that fails ends the writing, and its error text is kept.
        if (!kurve_punkt_schreiben(*p)) return false;
    }
    return true;
}

void CAlterungsModell::schreibe_feld_double(CSqlFelder& felder, const CQString& name, double wert) const
{
    felder.haenge_spalte_an(name);
    // Compared exactly, since the value is a marker and not the result of a calculation.
    if (wert == 99999999.0) {
        haenge_wert_an(false, felder, null_text());
        return;
    }
    // The stored value has the module's decimal places; very small values
    // keep as many significant digits.
    const int stellen = asset_kommastellen > 0 ? asset_kommastellen : 9;
    // With 9 places, 0.0000123456789012 would shrink to 0.000012346 in fixed notation, while the
    // exponent form keeps 1.234567890e-05. Zero stays in fixed notation.
    const bool exponent = wert != 0.0 && std::fabs(wert) < 0.001;
    const QString text = QString::number(wert, exponent ? 'e' : 'f', stellen);
    // The number is read back from the rounded text, so the bound value and the text passed along
    // agree.
    haenge_wert_an(false, felder, platzhalter_text(), text.toDouble(), CQString(text));
}

bool CAlterungsModell::kurve_punkt_schreiben(const CKurvenPunkt& punkt)
{
    if (!fbindung.verbindung) return false;
    const CQString idspalte = kurvenspalte(e_ak_r_id);
    const QString text = tr("Fehler beim Update eines Punktes der Alterungskurve");
    int id = -1;
    // Each point gets a row with an id of its own; the UPDATE below then fills it.
    if (!neue_zeile(fkurventabelle, idspalte, id, "kurve_punkt_schreiben", text)) return false;
    CSqlFelder felder;
    felder.haenge_spalte_an(kurvenspalte(e_ak_g_id));
    // Ties the point to its model: kurve_lesen and kurve_db_loesche select by this column.
    haenge_wert_an(false, felder, platzhalter_text(), fid, CQString());
    ::schreibe_feld_uint(false, felder, kurvenspalte(e_ak_i_alter), punkt.alter);
    schreibe_feld_double(felder, kurvenspalte(e_ak_d_rate), punkt.rate);
    schreibe_feld_double(felder, kurvenspalte(e_ak_d_lim_unten), punkt.lim_unten);
    schreibe_feld_double(felder, kurvenspalte(e_ak_d_lim_oben), punkt.lim_oben);
    // The id of the point's row, not of the model, and bound last for the WHERE part.
    felder.binde(id);
    const CQString sql(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;").arg(fkurventabelle, felder.spalten().mid(1), idspalte));
    return schreibe(sql, felder, "kurve_punkt_schreiben", fkurventabelle, text);
}

bool CAlterungsModell::kurve_db_loesche()
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(fkurventabelle, kurvenspalte(e_ak_g_id)));
    // Deleting no rows is a success too, so the first save of a new model passes through here
    // without an error.
    return schreibe(sql, werte, "kurve_db_loesche", fkurventabelle, tr("Fehler beim Löschen einer Alterungskurve"));
}
