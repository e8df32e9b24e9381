#include "evaluations/auswertungswert_nachricht.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <limits>

namespace {

// 0 is no kind: a peer's run of it reads as invalid values.
enum EArt : uint32_t { TEXT = 1, INT = 2, UINT = 3, DOUBLE = 4, BOOL = 5, DATUM = 6, ZEIT = 7, DATUMZEIT = 8 };

constexpr int64_t UNGUELTIG = std::numeric_limits<int64_t>::min();
constexpr int64_t TAG = 86400;
// Values a column announces but does not carry take no room on the wire; a
// column reads no more of them than this, so that a short message cannot
// make the reader fill memory.
constexpr int64_t MAX_OHNE_WERT = 1024;

uint32_t art_von(const QVariant& wert)
{
    switch (wert.userType()) {
    case QMetaType::Bool: return BOOL;
    case QMetaType::Int: return INT;
    case QMetaType::UInt: return UINT;
    case QMetaType::Double: return DOUBLE;
    case QMetaType::QDate: return DATUM;
    case QMetaType::QTime: return ZEIT;
    case QMetaType::QDateTime: return DATUMZEIT;
    default: return TEXT;
    }
}

void schreibe_text(const QString& text, o2_zevav::MWertSpalte& ziel)
{
    const QByteArray utf8 = text.toUtf8();
    ziel.mutable_texte()->append(utf8.constData(), static_cast<size_t>(utf8.size()));
    ziel.add_textlaengen(static_cast<uint32_t>(utf8.size()));
}

int64_t zeit_code(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : UNGUELTIG; }

int64_t datumzeit_code(const QDateTime& dt)
{
    if (!dt.isValid()) return UNGUELTIG;
    return dt.date().toJulianDay() * TAG + dt.time().msecsSinceStartOfDay() / 1000;
}

QDateTime datumzeit_aus(int64_t code)
{
    if (code == UNGUELTIG) return QDateTime();
    int64_t tag = code / TAG;
    int64_t sekunde = code % TAG;
    if (sekunde < 0) {
        sekunde += TAG;
        --tag;
    }
    return QDateTime(QDate::fromJulianDay(tag), QTime::fromMSecsSinceStartOfDay(static_cast<int>(sekunde * 1000)),
                     Qt::LocalTime);
}

QTime zeit_aus(int64_t code)
{
    if (code < 0 || code >= TAG) return QTime();
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(code * 1000));
}

}  // namespace

// ---- one column ----

void CWertSpaltenSchreiber::beginne_lauf(uint32_t art)
{
    if (flauf >= 0) fziel->set_laengen(flauf, flaenge);
    fziel->add_arten(art);
    fziel->add_laengen(0);
    flauf = fziel->arten_size() - 1;
    fart = art;
    flaenge = 0;
}

void CWertSpaltenSchreiber::schreibe(const QVariant& wert)
{
    const uint32_t art = art_von(wert);
    if (art != fart) beginne_lauf(art);
    ++flaenge;
    fziel->set_laengen(flauf, flaenge);
    switch (art) {
    case TEXT: schreibe_text(wert.toString(), *fziel); break;
    case INT: fziel->add_ganzzahlen(wert.toInt()); break;
    case UINT: fziel->add_ganzzahlen(wert.toUInt()); break;
    case DOUBLE: fziel->add_zahlen(wert.toDouble()); break;
    case BOOL: fziel->add_ganzzahlen(wert.toBool() ? 1 : 0); break;
    case DATUM: {
        const QDate d = wert.toDate();
        fziel->add_ganzzahlen(d.isValid() ? d.toJulianDay() : UNGUELTIG);
        break;
    }
    case ZEIT: fziel->add_ganzzahlen(zeit_code(wert.toTime())); break;
    case DATUMZEIT: fziel->add_ganzzahlen(datumzeit_code(wert.toDateTime())); break;
    default: break;
    }
}

CWertSpaltenLeser::CWertSpaltenLeser(const o2_zevav::MWertSpalte& quelle) : fquelle(&quelle)
{
    const int laeufe = std::min(quelle.arten_size(), quelle.laengen_size());
    for (int i = 0; i < laeufe; ++i) fanzahl += quelle.laengen(i);
    const int64_t getragen = int64_t(quelle.textlaengen_size()) + quelle.ganzzahlen_size() + quelle.zahlen_size();
    fanzahl = std::min(fanzahl, getragen + MAX_OHNE_WERT);
}

bool CWertSpaltenLeser::lies(QVariant& wert)
{
    if (fgelesen >= fanzahl) return false;
    while (frest == 0) frest = fquelle->laengen(flauf++);
    --frest;
    ++fgelesen;
    const uint32_t art = fquelle->arten(flauf - 1);
    auto ganz = [&](int64_t& ziel) {
        if (fganz >= fquelle->ganzzahlen_size()) return false;
        ziel = fquelle->ganzzahlen(fganz++);
        return true;
    };
    int64_t g = 0;
    switch (art) {
    case TEXT: {
        if (ftext >= fquelle->textlaengen_size()) break;
        const std::string& texte = fquelle->texte();
        const uint32_t laenge = fquelle->textlaengen(ftext++);
        // A length past the carried bytes gives what is there.
        const size_t anfang = std::min(ftextbyte, texte.size());
        const size_t n = std::min<size_t>(laenge, texte.size() - anfang);
        ftextbyte = anfang + laenge;
        wert = QString::fromUtf8(texte.data() + anfang, static_cast<int>(n));
        return true;
    }
    case DOUBLE:
        if (fzahl >= fquelle->zahlen_size()) break;
        wert = QVariant(fquelle->zahlen(fzahl++));
        return true;
    case INT:
        if (!ganz(g)) break;
        wert = QVariant(static_cast<int>(g));
        return true;
    case UINT:
        if (!ganz(g)) break;
        wert = QVariant(static_cast<uint>(g));
        return true;
    case BOOL:
        if (!ganz(g)) break;
        wert = QVariant(g != 0);
        return true;
    case DATUM:
        if (!ganz(g)) break;
        wert = g == UNGUELTIG ? QDate() : QDate::fromJulianDay(g);
        return true;
    case ZEIT:
        if (!ganz(g)) break;
        wert = zeit_aus(g);
        return true;
    case DATUMZEIT:
        if (!ganz(g)) break;
        wert = datumzeit_aus(g);
        return true;
    default: break;
    }
    wert = QVariant();
    return true;
}

// ---- a flat list ----

void schreibe_werttabelle(const QVector<QVariant>& werte, int breite, o2_zevav::MWertTabelle& ziel)
{
    ziel.Clear();
    const int b = std::max(1, std::min(breite, std::max(1, werte.size())));
    ziel.set_breite(static_cast<uint32_t>(b));
    std::vector<CWertSpaltenSchreiber> spalten;
    spalten.reserve(static_cast<size_t>(b));
    for (int j = 0; j < b; ++j) spalten.emplace_back(*ziel.add_spalten());
    for (int i = 0; i < werte.size(); ++i) spalten[static_cast<size_t>(i % b)].schreibe(werte[i]);
}

void lies_werttabelle(const o2_zevav::MWertTabelle& quelle, QVector<QVariant>& werte)
{
    // Cleared, not replaced: the list keeps its room for the next answer.
    werte.clear();
    const int b = static_cast<int>(quelle.breite());
    if (b <= 0 || quelle.spalten_size() < b) return;
    std::vector<CWertSpaltenLeser> spalten;
    spalten.reserve(static_cast<size_t>(b));
    int64_t anzahl = 0;
    for (int j = 0; j < b; ++j) {
        spalten.emplace_back(quelle.spalten(j));
        anzahl += spalten.back().gib_anzahl();
    }
    werte.reserve(static_cast<int>(std::min<int64_t>(anzahl, std::numeric_limits<int>::max() / 2)));
    QVariant wert;
    for (int i = 0;; ++i) {
        if (!spalten[static_cast<size_t>(i % b)].lies(wert)) break;
        werte.append(wert);
    }
}

// ---- rows of a result map ----

CErgebnisZeilenSchreiber::CErgebnisZeilenSchreiber(o2_zevav::MErgebnisZeilen& ziel) : fziel(&ziel) {}

void CErgebnisZeilenSchreiber::schreibe_zeile(const std::vector<QVariant>& werte)
{
    while (fspalten.size() < werte.size()) fspalten.emplace_back(*fziel->add_spalten());
    for (size_t j = 0; j < werte.size(); ++j) fspalten[j].schreibe(werte[j]);
    fbreiten.push_back(static_cast<uint32_t>(werte.size()));
}

void CErgebnisZeilenSchreiber::schliesse()
{
    const bool gleich = std::adjacent_find(fbreiten.begin(), fbreiten.end(), std::not_equal_to<>()) == fbreiten.end();
    fziel->clear_breiten();
    if (gleich) {
        fziel->set_breite(fbreiten.empty() ? 0 : fbreiten.front());
        return;
    }
    fziel->set_breite(0);
    for (uint32_t b : fbreiten) fziel->add_breiten(b);
}

int gib_zeilenbreite(const o2_zevav::MErgebnisZeilen& zeilen, int zeile)
{
    if (zeilen.breiten_size() == 0) return static_cast<int>(zeilen.breite());
    return zeile >= 0 && zeile < zeilen.breiten_size() ? static_cast<int>(zeilen.breiten(zeile)) : 0;
}

CErgebnisZeilenLeser::CErgebnisZeilenLeser(const o2_zevav::MErgebnisZeilen& quelle) : fquelle(&quelle)
{
    fspalten.reserve(static_cast<size_t>(quelle.spalten_size()));
    for (const o2_zevav::MWertSpalte& s : quelle.spalten()) fspalten.emplace_back(s);
}

std::vector<QVariant> CErgebnisZeilenLeser::lies_zeile()
{
    // A width beyond what a peer could have filled is cut to the columns sent.
    const int breite =
        std::max(0, std::min(gib_zeilenbreite(*fquelle, fzeile++), static_cast<int>(fspalten.size())));
    std::vector<QVariant> werte(static_cast<size_t>(breite));
    // A row ends where one of its columns has ended.
    for (int j = 0; j < breite; ++j) {
        if (!fspalten[static_cast<size_t>(j)].lies(werte[static_cast<size_t>(j)])) {
            werte.resize(static_cast<size_t>(j));
            break;
        }
    }
    return werte;
}
