/*
 * Translates the rows of a fault's sub-records between CDBDaten and the protocol message. Writing
 * walks the columns of the table description and turns each value into text by its kind; reading
 * takes the kind from the receiver's own description, so both ends must sort a column the same
 * way. pruefe_stoerungszeilen tests a whole message by reading its rows into throwaway records,
 * without touching a fault. Row ids travel back by position alone, from schreibe_zeilen_ids to
 * uebernimm_zeilen_ids.
 */
#include "zevav/model/stoerungszeile_nachricht.h"

#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"

#include "o2_zevav.pb.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Keine stands for an identifier found in none of the description's lists; writing skips such a
// column and reading rejects the row.
enum class EArt { Bool, Double, Liste, Text, Enum, Int, Zeit, Keine };

bool enthaelt(const std::vector<unsigned>& liste, unsigned spalte)
{
    return std::find(liste.begin(), liste.end(), spalte) != liste.end();
}

// The lists are asked in this order and the first hit wins, so an identifier standing in both the
// string list and the string ids counts as Liste.
EArt art_der_spalte(const CDBTabelle& t, unsigned spalte)
{
    if (enthaelt(t.gib_ids_bool(), spalte)) return EArt::Bool;
    if (enthaelt(t.gib_ids_double(), spalte)) return EArt::Double;
    if (enthaelt(t.gib_ids_stringlist(), spalte)) return EArt::Liste;
    if (enthaelt(t.gib_ids_string(), spalte)) return EArt::Text;
    if (enthaelt(t.gib_ids_enum(), spalte)) return EArt::Enum;
    if (enthaelt(t.gib_ids_uint(), spalte)) return EArt::Int;
    if (enthaelt(t.gib_ids_zeit(), spalte)) return EArt::Zeit;
    return EArt::Keine;
}

QString zeit_text(const CZeitVDN& z)
{
    // An invalid time becomes an empty text, which lies_zeit turns back into a default CZeitVDN,
    // so a missing time also has a form in the message.
    if (z.ist_ungueltig()) return QString();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", z.gib_jahr(), z.gib_monat(), z.gib_tag(),
                             z.gib_stunde(), z.gib_minute(), z.gib_sekunde(), z.gib_millisek());
}

bool lies_zeit(const QString& text, CZeitVDN& zeit)
{
    if (text.isEmpty()) {
        zeit = CZeitVDN();
        return true;
    }
    static const QRegularExpression muster(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})\\.(\\d{3})$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) return false;
    int w[7];
    for (int i = 0; i < 7; ++i) w[i] = m.captured(i + 1).toInt();
    // The pattern only fixes the number of digits: "2023-02-30T10:00:00.000" matches it and is
    // turned away here.
    if (!QDate::isValid(w[0], w[1], w[2]) || !QTime::isValid(w[3], w[4], w[5], w[6])) return false;
    // setze_werte takes the day first, hence w[2], w[1], w[0] for the date.
    zeit.setze_werte(w[2], w[1], w[0], w[3], w[4], w[5], w[6]);
    return !zeit.ist_ungueltig();
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
QString text(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); }

void schreibe_wert(const CDBDaten& d, unsigned spalte, EArt art, o2_zevav::MStoerungsZeileWert& w)
{
    w.set_spalte(static_cast<int32_t>(spalte));
    switch (art) {
    case EArt::Bool: w.set_wert(d.gib_bool(spalte) ? "1" : "0"); break;
    // 17 significant digits are enough to read back the same double; fewer could change its last
    // bits.
    case EArt::Double: w.set_wert(utf8(QString::number(d.gib_double(spalte, true), 'g', 17))); break;
    case EArt::Liste:
        for (const QString& eintrag : d.gib_stringlist(spalte)) w.add_liste(utf8(eintrag));
        break;
    case EArt::Text: w.set_wert(utf8(d.gib_string(spalte))); break;
    case EArt::Enum: w.set_wert(std::to_string(d.gib_enum(spalte))); break;
    // Read raw, like the double above, so a number that is not set travels as its marker 99999999.
    case EArt::Int: w.set_wert(std::to_string(d.gib_int(spalte, true))); break;
    case EArt::Zeit: w.set_wert(utf8(zeit_text(d.gib_zeit(spalte)))); break;
    case EArt::Keine: break;
    }
}

// Sets the value into d; false when the text does not read as the kind.
bool setze_wert(CDBDaten& d, unsigned spalte, EArt art, const o2_zevav::MStoerungsZeileWert& w)
{
    const QString t = text(w.wert());
    bool ok = true;
    switch (art) {
    case EArt::Bool:
        if (t != QLatin1String("1") && t != QLatin1String("0")) return false;
        d.setze_bool(spalte, t == QLatin1String("1"));
        break;
    case EArt::Double: {
        const double v = t.toDouble(&ok);
        // A failed conversion leaves d as it was; ok carries the failure to the return.
        if (ok) d.setze_double(spalte, v);
        break;
    }
    case EArt::Liste: {
        QStringList liste;
        for (const std::string& e : w.liste()) liste.append(text(e));
        d.setze_stringlist(spalte, liste);
        break;
    }
    case EArt::Text: d.setze_string(spalte, CQString(t)); break;
    case EArt::Enum: {
        // toUInt also fails for a negative text, so "-1" is an error and not a huge number.
        const unsigned v = t.toUInt(&ok);
        if (ok) d.setze_enum(spalte, v);
        break;
    }
    case EArt::Int: {
        const int v = t.toInt(&ok);
        if (ok) d.setze_int(spalte, v);
        break;
    }
    case EArt::Zeit: {
        CZeitVDN z;
        ok = lies_zeit(t, z);
        if (ok) d.setze_zeit(spalte, z);
        break;
    }
    case EArt::Keine: return false;
    }
    return ok;
}

CQString fehler(const QString& text) { return CQString(text); }

// Goes through lies_zeile_aus_nachricht itself, so a checked row has met the same rules that apply
// when it is read for good. Without a table description any row is an error, yet an empty list
// passes.
CQString pruefe_zeilen(const google::protobuf::RepeatedPtrField<o2_zevav::MStoerungsZeile>& zeilen, unsigned tabelle)
{
    const CDBTabelle* t = gib_db_tabelle(tabelle);
    for (const o2_zevav::MStoerungsZeile& z : zeilen) {
        CDBDaten probe(t);
        const CQString f = lies_zeile_aus_nachricht(z, tabelle, probe);
        if (!f.isEmpty()) return f;
    }
    return CQString();
}

}  // namespace

void schreibe_zeile_in_nachricht(const CDBDaten& daten, unsigned tabelle, o2_zevav::MStoerungsZeile& n)
{
    n.set_tabelle(static_cast<int32_t>(tabelle));
    const CDBTabelle* t = daten.gib_tabelle();
    if (!t) return;
    for (unsigned spalte : t->gib_enumeratoren()) {
        const EArt art = art_der_spalte(*t, spalte);
        // If it were sent all the same, such a column would make the receiver reject the whole
        // row.
        if (art == EArt::Keine) continue;
        schreibe_wert(daten, spalte, art, *n.add_werte());
    }
}

CQString lies_zeile_aus_nachricht(const o2_zevav::MStoerungsZeile& n, unsigned tabelle, CDBDaten& daten)
{
    if (n.tabelle() < 0 || static_cast<unsigned>(n.tabelle()) != tabelle)
        return fehler(QStringLiteral("Datensatz der Tabelle %1 an Stelle der Tabelle %2 abgelehnt")
                          .arg(n.tabelle())
                          .arg(tabelle));
    const CDBTabelle* t = gib_db_tabelle(tabelle);
    // Compares the description objects, not their contents: daten must have been built with the
    // very pointer that gib_db_tabelle returns.
    if (!t || daten.gib_tabelle() != t)
        return fehler(QStringLiteral("Keine Datenbeschreibung für Tabelle %1: Datensatz abgelehnt").arg(tabelle));
    // The values go into a copy that replaces daten at the end, so an error in the fifth column
    // leaves nothing of the first four behind. Columns the message omits keep the value daten had.
    CDBDaten neu(daten);
    std::set<int32_t> gesehen;
    for (const o2_zevav::MStoerungsZeileWert& w : n.werte()) {
        // The sign is tested before the cast, since -1 would otherwise become 4294967295 and be
        // looked up as a column.
        const EArt art = w.spalte() < 0 ? EArt::Keine : art_der_spalte(*t, static_cast<unsigned>(w.spalte()));
        if (art == EArt::Keine)
            return fehler(QStringLiteral("Spalte %1 gehört nicht zur Tabelle %2: Datensatz abgelehnt")
                              .arg(w.spalte())
                              .arg(tabelle));
        if (!gesehen.insert(w.spalte()).second)
            return fehler(QStringLiteral("Spalte %1 der Tabelle %2 doppelt: Datensatz abgelehnt")
                              .arg(w.spalte())
                              .arg(tabelle));
        // The error text quotes at most 40 characters of the value, so a long input cannot swell
        // it.
        if (!setze_wert(neu, static_cast<unsigned>(w.spalte()), art, w))
            return fehler(QStringLiteral("Ungültiger Wert '%1' in Spalte %2 der Tabelle %3: Datensatz abgelehnt")
                              .arg(text(w.wert()).left(40))
                              .arg(w.spalte())
                              .arg(tabelle));
    }
    daten = neu;
    return CQString();
}

CQString pruefe_dokumentliste(const o2_zevav::MCStoerung& n)
{
    if (!n.fdokumente_gesendet()) return CQString();
    // Names and descriptions are counted apart: 1000 of each pass, 1001 of either is an error.
    if (n.fdokumente_first_size() > MAX_DOKUMENTE_JE_STOERUNG || n.fdokumente_second_size() > MAX_DOKUMENTE_JE_STOERUNG)
        return fehler(QStringLiteral("Mehr als %1 Dokumente je Störung: Datensatz abgelehnt").arg(MAX_DOKUMENTE_JE_STOERUNG));
    for (const auto* liste : {&n.fdokumente_first(), &n.fdokumente_second()})
        for (const std::string& t : *liste) {
            // UTF-8 never gives more characters than bytes: only a text of
            // more bytes than the bound is decoded, and none that cannot fit.
            if (static_cast<int>(t.size()) <= MAX_DOKUMENTTEXT_LAENGE) continue;
            // One UTF-8 character takes at most four bytes, so a text over 4096 bytes is too long
            // without decoding it. In between, the decoded length decides: 700 umlauts are 1400
            // bytes and pass.
            if (static_cast<int>(t.size()) > 4 * MAX_DOKUMENTTEXT_LAENGE || text(t).size() > MAX_DOKUMENTTEXT_LAENGE)
                return fehler(
                    QStringLiteral("Dokumentname länger als %1 Zeichen: Datensatz abgelehnt").arg(MAX_DOKUMENTTEXT_LAENGE));
        }
    return CQString();
}

// A group whose gesendet flag is off is not looked at, even if it holds rows; the first error ends
// the check.
CQString pruefe_stoerungszeilen(const o2_zevav::MCStoerung& n)
{
    const CQString dokumentfehler = pruefe_dokumentliste(n);
    if (!dokumentfehler.isEmpty()) return dokumentfehler;
    if (n.fschutz_gesendet()) {
        const CQString f = pruefe_zeilen(n.fschutz(), CSchutz::TABELLE);
        if (!f.isEmpty()) return f;
    }
    if (n.fspannungseinbrueche_gesendet()) {
        const CQString f = pruefe_zeilen(n.fspannungseinbrueche(), CSpannungseinbruch::TABELLE);
        if (!f.isEmpty()) return f;
    }
    if (n.fauftraege_gesendet()) return pruefe_zeilen(n.fauftraege(), CAuftrag::TABELLE);
    return CQString();
}

namespace {

// Adds one id for each row in vector order, since the receiver matches them by position.
template <class T>
void schreibe_ids(const std::vector<T*>& zeilen, unsigned spalte, google::protobuf::RepeatedField<int32_t>& ids)
{
    for (const T* z : zeilen) ids.Add(z->gib_daten().gib_int(spalte, true));
}

template <class T>
void uebernimm_ids(const google::protobuf::RepeatedField<int32_t>& ids, unsigned spalte, std::vector<T*>& zeilen)
{
    // With three rows and two ids nothing tells which row lacks its id, so none is set.
    if (zeilen.empty() || static_cast<size_t>(ids.size()) != zeilen.size()) return;
    for (size_t i = 0; i < zeilen.size(); ++i) zeilen[i]->gib_daten().setze_int(spalte, ids.Get(static_cast<int>(i)));
}

}  // namespace

void schreibe_zeilen_ids(CStoerung& stoerung, const o2_zevav::MCStoerung& gesendet,
                         o2_zevav::MStoerungsZeilenIds& ids)
{
    if (gesendet.fschutz_gesendet()) schreibe_ids(stoerung.gib_schutz(), CSchutz::SPALTE_ID, *ids.mutable_fschutz());
    if (gesendet.fspannungseinbrueche_gesendet())
        schreibe_ids(stoerung.gib_spannungseinbrueche(), CSpannungseinbruch::SPALTE_ID,
                     *ids.mutable_fspannungseinbrueche());
    if (gesendet.fauftraege_gesendet())
        schreibe_ids(stoerung.gib_auftraege(), CAuftrag::SPALTE_ID, *ids.mutable_fauftraege());
}

// The rows must stand in the order they had when the ids were written, because only their number
// is compared.
void uebernimm_zeilen_ids(const o2_zevav::MStoerungsZeilenIds& ids, CStoerung& stoerung)
{
    uebernimm_ids(ids.fschutz(), CSchutz::SPALTE_ID, stoerung.gib_schutz());
    uebernimm_ids(ids.fspannungseinbrueche(), CSpannungseinbruch::SPALTE_ID, stoerung.gib_spannungseinbrueche());
    uebernimm_ids(ids.fauftraege(), CAuftrag::SPALTE_ID, stoerung.gib_auftraege());
}
