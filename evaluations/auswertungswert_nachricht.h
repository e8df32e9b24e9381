// Result values of an evaluation on the wire: typed columns (one list per
// kind, the kinds run-length coded) instead of one message per value.
//
// A value reads back as it was written, with these exceptions: an empty
// value and any kind other than bool, int, uint, double, text, date, time
// and date-time are carried as text (an empty value as the empty text),
// times lose their milliseconds, and a date-time is carried as it reads on
// the clock and comes back in local time.
#pragma once

#include <QVariant>
#include <QVector>

#include <cstdint>
#include <vector>

namespace o2_zevav {
class MErgebnisZeilen;
class MWertSpalte;
class MWertTabelle;
}  // namespace o2_zevav

// Appends values to a column, one after another.
class CWertSpaltenSchreiber {
public:
    explicit CWertSpaltenSchreiber(o2_zevav::MWertSpalte& ziel) : fziel(&ziel) {}
    void schreibe(const QVariant& wert);

private:
    void beginne_lauf(uint32_t art);

    o2_zevav::MWertSpalte* fziel;
    uint32_t fart = UINT32_MAX;
    uint32_t flaenge = 0;
    int flauf = -1;
};

// Reads a column's values in order. A run of an unknown kind and a value
// missing from its list read as an invalid QVariant; a column gives at most
// 1024 values more than its lists carry.
class CWertSpaltenLeser {
public:
    explicit CWertSpaltenLeser(const o2_zevav::MWertSpalte& quelle);
    // Number of values the runs announce.
    int64_t gib_anzahl() const { return fanzahl; }
    // The next value; false past the last one.
    bool lies(QVariant& wert);

private:
    const o2_zevav::MWertSpalte* fquelle;
    int64_t fanzahl = 0;
    int64_t fgelesen = 0;
    int flauf = 0;
    uint32_t frest = 0;
    int ftext = 0;
    size_t ftextbyte = 0;
    int fganz = 0;
    int fzahl = 0;
};

// A flat list of values in columns of the given width (at least 1).
void schreibe_werttabelle(const QVector<QVariant>& werte, int breite, o2_zevav::MWertTabelle& ziel);
// The values in their order into werte (emptied first), up to the first
// position a column lacks.
void lies_werttabelle(const o2_zevav::MWertTabelle& quelle, QVector<QVariant>& werte);

// Writes the value rows of a result map; the caller adds each row's key.
class CErgebnisZeilenSchreiber {
public:
    explicit CErgebnisZeilenSchreiber(o2_zevav::MErgebnisZeilen& ziel);
    void schreibe_zeile(const std::vector<QVariant>& werte);
    // Writes the row widths; call once after the last row.
    void schliesse();

private:
    o2_zevav::MErgebnisZeilen* fziel;
    std::vector<CWertSpaltenSchreiber> fspalten;
    std::vector<uint32_t> fbreiten;
};

// Number of values of row zeile of the message.
int gib_zeilenbreite(const o2_zevav::MErgebnisZeilen& zeilen, int zeile);

// Reads the value rows of a result map in order.
class CErgebnisZeilenLeser {
public:
    explicit CErgebnisZeilenLeser(const o2_zevav::MErgebnisZeilen& quelle);
    // The values of the next row: of its width, cut where one of its
    // columns has ended.
    std::vector<QVariant> lies_zeile();

private:
    const o2_zevav::MErgebnisZeilen* fquelle;
    std::vector<CWertSpaltenLeser> fspalten;
    int fzeile = 0;
};
