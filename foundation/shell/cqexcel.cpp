/*
 * Gives the program one object for working with Excel workbooks and passes each operation to a
 * backend, chosen on construction by an installed factory or, without one, created as
 * CQExcelDatei. If no backend could be set up, the object stays usable: operations return false,
 * zero or empty values, and hat_fehler reports the failure. Dates and times are read as cell text
 * and converted here, from Excel's numbers or from written forms. The last part lets code that
 * knows only CExcelAusgabe write cells through CQExcel.
 */
#include "foundation/shell/cqexcel.h"

#include "foundation/shell/cqexceldatei.h"
#include "foundation/widgets/excelausgabe.h"

#include <algorithm>
#include <cmath>

namespace {

// Held in a function so that the value is initialised on first use, even when that happens while
// other static objects are being built.
int& standard_modus()
{
    static int modus = 1;
    return modus;
}

ExcelBackendFabrik& fabrik()
{
    static ExcelBackendFabrik f;
    return f;
}

} // namespace

CQExcelBackend::~CQExcelBackend() = default;

// Affects only CQExcel objects created afterwards, since the factory is asked once, in starte. An
// empty factory brings back the built-in CQExcelDatei.
void setze_excel_backend_fabrik(ExcelBackendFabrik neu) { fabrik() = std::move(neu); }

bool ist_excel_backend_fabrik_gesetzt()
{
    return static_cast<bool>(fabrik());
}

// Takes the standard mode as it is now; a later setze_schnittstelle does not change this object.
CQExcel::CQExcel(const bool& fehler_zeigen, const bool& sichtbar, const bool& com_init)
{
    starte(fehler_zeigen, sichtbar, com_init, standard_modus());
}

CQExcel::CQExcel(const bool& fehler_zeigen, const bool& sichtbar, const bool& com_init,
                 const int& modus)
{
    starte(fehler_zeigen, sichtbar, com_init, modus);
}

// The backend belongs to this object alone. Deleting null is harmless, so a failed start needs no
// special case.
CQExcel::~CQExcel() { delete fbackend; }

// fbackend and fmodus are set only at the very end, once the backend has reported no error. Until
// then fmodus is 99, so an object whose start failed is never left with a half-working backend. A
// mode other than 0 or 1 ends at once without a message.
void CQExcel::starte(bool fehler_zeigen, bool sichtbar, bool com_init, int modus)
{
    fmodus = 99;
    if (modus != 0 && modus != 1)
        return;
    CQExcelBackend* backend = nullptr;
    // The factory must return an object made with new, because it is released with delete, or null
    // if it has none to offer.
    if (fabrik())
        backend = fabrik()(modus, fehler_zeigen, sichtbar, com_init);
    else
        backend = new CQExcelDatei(modus == 1);
    if (backend == nullptr) {
        ffehlertext = CQString("Keine Excel-Schnittstelle verfügbar.");
        return;
    }
    backend->setze_meldungen(fehler_zeigen);
    backend->setze_sichtbar(sichtbar);
    // Asked after both settings, so an error raised by them also counts. The text must be copied
    // before the backend that supplies it is deleted.
    if (backend->hat_fehler()) {
        ffehlertext = backend->gib_fehlertext();
        delete backend;
        return;
    }
    fbackend = backend;
    fmodus = modus;
}

// The value is not checked here; anything but 0 or 1 makes later objects using the standard mode
// start without a backend.
void CQExcel::setze_schnittstelle(int modus) { standard_modus() = modus; }
int CQExcel::gib_schnittstelle() { return standard_modus(); }

void CQExcel::setze_vorlagendatei(const CQString& datei)
{
    if (fbackend)
        fbackend->setze_vorlagendatei(datei);
}

// Like the other operations with a truth value, this gives false both without a backend and when
// the backend refuses; hat_fehler tells a missing backend apart.
bool CQExcel::erzeuge_exceltabelle(const CQString& datei, const CQString& blatt)
{
    return fbackend && fbackend->erzeuge_exceltabelle(datei, blatt);
}

bool CQExcel::oeffne_mappe(const CQString& datei, const CQString& blatt)
{
    return fbackend && fbackend->oeffne_mappe(datei, blatt);
}

bool CQExcel::setze_blatt(const CQString& blatt) { return fbackend && fbackend->setze_blatt(blatt); }

bool CQExcel::kopiere_blatt(const CQString& datei, const CQString& quellblatt, const CQString& zielblatt)
{
    return fbackend && fbackend->kopiere_blatt(datei, quellblatt, zielblatt);
}

bool CQExcel::exist_blatt(const CQString& blatt) { return fbackend && fbackend->exist_blatt(blatt); }
bool CQExcel::neues_blatt(const CQString& blatt) { return fbackend && fbackend->neues_blatt(blatt); }
bool CQExcel::loesche_blatt(const CQString& blatt) { return fbackend && fbackend->loesche_blatt(blatt); }

// Without a backend the result is the same empty text as for an empty cell.
CQString CQExcel::lese_zelle(const int& zeile, const int& spalte)
{
    return fbackend ? fbackend->lese_zelle(zeile, spalte) : CQString();
}

bool CQExcel::setze_wert(const int& zeile, const int& spalte, const CQString& text)
{
    return fbackend && fbackend->setze_wert(zeile, spalte, text);
}

bool CQExcel::setze_wert(const int& zeile, const int& spalte, const int& wert)
{
    return fbackend && fbackend->setze_wert(zeile, spalte, wert);
}

bool CQExcel::setze_wert(const int& zeile, const int& spalte, const double& wert,
                          const unsigned& nachkommastellen)
{
    return fbackend && fbackend->setze_wert(zeile, spalte, wert, nachkommastellen);
}

bool CQExcel::setze_bereich(const CQString& bereich, const CQString& wert, const CQString& zahlenformat)
{
    return fbackend && fbackend->setze_bereich(bereich, wert, zahlenformat);
}

bool CQExcel::setze_wert_var(const int& zeile, const int& spalte, const QVariant& wert)
{
    return fbackend && fbackend->setze_wert_var(zeile, spalte, wert);
}

bool CQExcel::kopiere_zeile(const int& quelle, const int& ziel, const bool& einfuegen)
{
    return fbackend && fbackend->kopiere_zeile(quelle, ziel, einfuegen);
}

bool CQExcel::zeile_einfuegen(const int& zeile) { return fbackend && fbackend->zeile_einfuegen(zeile); }
bool CQExcel::zeile_loeschen(const int& zeile) { return fbackend && fbackend->zeile_loeschen(zeile); }

bool CQExcel::copy_paste(const int& zeile, const int& von_spalte, const int& bis_spalte,
                         const int& ziel, const bool& einfuegen)
{
    return fbackend && fbackend->copy_paste(zeile, von_spalte, bis_spalte, ziel, einfuegen);
}

bool CQExcel::setze_formel(const int& zeile, const int& spalte, const CQString& formel)
{
    return fbackend && fbackend->setze_formel(zeile, spalte, formel);
}

void CQExcel::waehle_zelle_a1()
{
    if (fbackend)
        fbackend->waehle_zelle_a1();
}

bool CQExcel::select_cell(const int& zeile, const int& spalte)
{
    return fbackend && fbackend->select_cell(zeile, spalte);
}

bool CQExcel::speichern_unter(const CQString& datei) { return fbackend && fbackend->speichern_unter(datei); }
bool CQExcel::abspeichen() { return fbackend && fbackend->abspeichen(); }

bool CQExcel::schliessen(const bool& ohne_rueckfrage, const bool& beenden)
{
    return fbackend && fbackend->schliessen(ohne_rueckfrage, beenden);
}

void CQExcel::zeige_excel()
{
    if (fbackend)
        fbackend->zeige_excel();
}

void CQExcel::setze_meldungen(const bool& zeigen)
{
    if (fbackend)
        fbackend->setze_meldungen(zeigen);
}

void CQExcel::setze_sichtbar(const bool& sichtbar)
{
    if (fbackend)
        fbackend->setze_sichtbar(sichtbar);
}

// Text without a point is taken as an Excel day number, text with points as day.month.year.
// Anything else, including empty text, gives a null or invalid QDate, so callers test isValid.
QDate CQExcel::text_zu_datum(const QString& roh)
{
    const QString text = roh.trimmed();
    if (text.isEmpty())
        return QDate();
    if (!text.contains(QLatin1Char('.'))) {
        bool ok = false;
        // For example, "45000" gives 15 March 2023. The lower limit leads to 1 January of year 1,
        // the upper one to the last day Excel knows.
        const double tage = text.toDouble(&ok);
        // Excel's day numbers run to 2958465 (31 December 9999); a larger
        // one would not fit the day count.
        if (!ok || !std::isfinite(tage) || tage < -693593.0 || tage > 2958465.0)
            return QDate();
        // Excel's day numbers count from 30 December 1899.
        return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(tage)));
    }
    const QStringList teile = text.split(QLatin1Char('.'));
    // Parts after the third are ignored.
    if (teile.size() < 3)
        return QDate();
    bool ok1 = false, ok2 = false, ok3 = false;
    const int tag = teile.at(0).trimmed().toInt(&ok1);
    const int monat = teile.at(1).trimmed().toInt(&ok2);
    // Cuts off a time behind the year: "05.03.24 14:30" leaves "24".
    const QString jahrtext = teile.at(2).trimmed().section(QLatin1Char(' '), 0, 0);
    int jahr = jahrtext.toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return QDate();
    // Two-digit years below 60 belong to this century, the others to the last: 59 gives 2059, 60
    // gives 1960. The length of the text decides, so "0024" remains year 24.
    if (jahrtext.size() <= 2)
        jahr += jahr < 60 ? 2000 : 1900;
    // QDate itself rejects impossible days, so 31.02.2024 comes back invalid.
    return QDate(jahr, monat, tag);
}

// Text without a colon is taken as a fraction of a day, text with one as a written time.
// Unreadable input gives an invalid QTime.
QTime CQExcel::text_zu_zeit(const QString& roh)
{
    QString text = roh.trimmed();
    if (text.isEmpty())
        return QTime();
    if (!text.contains(QLatin1Char(':'))) {
        bool ok = false;
        const double anteil = text.toDouble(&ok);
        // A fraction of a day; a day or more is no time of day.
        if (!ok || !std::isfinite(anteil) || anteil < 0.0 || anteil >= 1.0)
            return QTime();
        // To the second: minutes alone would drop the seconds and turn
        // 23:59:59 into midnight; a fraction just below 1 stays in the day.
        const long long sekunden = std::min(std::llround(anteil * 86400), 86399LL);
        // 0.75 gives 64800 seconds, thus 18:00:00; 0.999999 rounds to 86400 and is held at 86399,
        // thus 23:59:59.
        return QTime(0, 0).addSecs(static_cast<int>(sekunden));
    }
    // HH expects two digits, so a missing leading zero is added: "8:05" has four characters and
    // "8:05:30" seven. Afterwards five characters mean hours and minutes, and every other length
    // is tried with seconds.
    if (text.size() == 4 || text.size() == 7)
        text.prepend(QLatin1Char('0'));
    return QTime::fromString(text, text.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

// Goes through the cell's text, so the result depends on how the backend writes a date as text;
// text_zu_datum accepts both forms.
QDate CQExcel::lese_datum(const int& zeile, const int& spalte)
{
    return fbackend ? text_zu_datum(fbackend->lese_zelle(zeile, spalte)) : QDate();
}

QTime CQExcel::lese_zeit(const int& zeile, const int& spalte)
{
    return fbackend ? text_zu_zeit(fbackend->lese_zelle(zeile, spalte)) : QTime();
}

int CQExcel::gib_anzahl_spalten(const int& zeile) { return fbackend ? fbackend->gib_anzahl_spalten(zeile) : 0; }

QString CQExcel::gib_blattname(const int& nummer)
{
    return fbackend ? fbackend->gib_blattname(nummer) : QString();
}

QVariant CQExcel::lese_wert(const int& zeile, const int& spalte)
{
    return fbackend ? fbackend->lese_wert(zeile, spalte) : QVariant();
}

QVariant CQExcel::lese_zahlenformat(const int& zeile, const int& spalte)
{
    return fbackend ? fbackend->lese_zahlenformat(zeile, spalte) : QVariant();
}

bool CQExcel::ist_mappe_offen() { return fbackend && fbackend->ist_mappe_offen(); }
// A missing backend counts as an error, so one call after construction shows whether the object
// can work.
bool CQExcel::hat_fehler() { return fbackend ? fbackend->hat_fehler() : true; }
// After a failed start the backend is gone, and the text kept by starte takes its place.
CQString CQExcel::gib_fehlertext() { return fbackend ? fbackend->gib_fehlertext() : ffehlertext; }

namespace {

// Holds no data of its own; the workbook arrives with each call, so one instance serves all
// callers.
class CExcelAusgabeImpl : public CExcelAusgabe {
public:
    bool schreibe_zelle(CQExcel& excel, int zeile, int spalte, const CQString& text) override
    {
        return excel.setze_wert(zeile, spalte, text);
    }
    bool schreibe_zahl(CQExcel& excel, int zeile, int spalte, double zahl,
                       int nachkommastellen) override
    {
        // Only a positive count is converted to unsigned, since -1 would turn into a huge number.
        // With 0 or less the number is passed on as a plain double without a count of decimals.
        if (nachkommastellen > 0) {
            const unsigned n = static_cast<unsigned>(nachkommastellen);
            return excel.setze_wert(zeile, spalte, zahl, n);
        }
        return excel.setze_wert_var(zeile, spalte, QVariant(zahl));
    }
    bool schreibe_wert(CQExcel& excel, int zeile, int spalte, const QVariant& wert) override
    {
        return excel.setze_wert_var(zeile, spalte, wert);
    }
};

} // namespace

// The object is static because only its address is handed over and it must outlive this call.
// Calling again passes the same address.
void registriere_excel_ausgabe()
{
    static CExcelAusgabeImpl ausgabe;
    setze_excel_ausgabe(&ausgabe);
}
