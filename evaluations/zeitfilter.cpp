/*
 * Turns the text of time filter rows into time bounds. lies_zeitfilterzeile picks the row, lets
 * lies_zeitfiltergrenze parse it with the validator, and then logs the bound or records an error
 * in the evaluation. gib_monatsgrenzen is a separate way to get both bounds from a month name.
 */
#include "evaluations/zeitfilter.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

CQString gib_zeitfilter_text(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(true, true, false)); }

bool lies_zeitfiltergrenze(CDatumValidator& pruefer, int jahr, QString& text, CZeitVDN& grenze, bool* minuten)
{
    if (minuten) *minuten = false;
    pruefer.setze_jahr_text(CQString(QString::number(jahr)));
    int pos = 0;
    // The date reading comes first, so digits the validator accepts as a date are never taken as
    // minutes.
    if (pruefer.validate(text, pos) != QValidator::Acceptable) {
        bool zahl = false;
        const qlonglong anzahl = text.toLongLong(&zahl);
        if (zahl) {
            CZeitVDN jetzt;
            // An input of 90 goes back 5400 seconds: at 14:00 it gives 12:30. A negative number
            // lies ahead of now.
            jetzt.setze_qdatetime(QDateTime::currentDateTime().addSecs(-anzahl * 60));
            text = gib_zeitfilter_text(jetzt);
            if (minuten) *minuten = true;
        }
    }
    pos = 0;
    // Typed and converted texts pass the same check, and the bound is read from the text, so it
    // matches what the row shows. grenze is written only on success.
    if (pruefer.validate(text, pos) != QValidator::Acceptable) return false;
    grenze = CZeitVDN(pruefer.gib_datum(CQString(text)));
    return true;
}

bool gib_monatsgrenzen(const CQString& monat, int jahr, CZeitVDN& von, CZeitVDN& bis)
{
    int nummer = 0;
    for (unsigned int m = 1; m <= 12 && nummer == 0; ++m)
        if (monat == gib_monatsname(m)) nummer = static_cast<int>(m);
    if (nummer == 0) return false;
    von = CZeitVDN(1, nummer, jahr, 0, 0, 0, 0);
    // The calendar supplies the last day, so February gives 29 in 2024 and 28 in 2023.
    bis = CZeitVDN(QDate(jahr, nummer, 1).daysInMonth(), nummer, jahr, 23, 59, 59, 0);
    return true;
}

QString gib_zeitfilter_zeile(bool von, const CZeitVDN& grenze)
{
    const char* wort = von ? "Filter Zeit von" : "Filter Zeit bis";
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("CAuswertungen", wort), gib_zeitfilter_text(grenze));
}

bool lies_zeitfilterzeile(CBasisAuswertungen& a, int i, bool von, CDatumValidator& pruefer, CZeitVDN& grenze,
                          const CKlasse* klasse, const char* kontext)
{
    // These rows return false without an error; only b_fehler tells them from a row with invalid
    // text.
    if (i < 0 || i >= a.combo_settings_vector.size() || !a.ist_filter_gewaehlt(i)) return false;
    QString text = a.combo_settings_vector[i].value(0);
    if (text.isEmpty()) return false;
    bool minuten = false;
    CZeitVDN gelesen;
    const bool gueltig = lies_zeitfiltergrenze(pruefer, a.auswertejahr, text, gelesen, &minuten);
    // With the time fixed in the row, a later run uses the same bound instead of counting back
    // from a new now.
    if (minuten) a.combo_settings_vector[i][0] = text;
    if (gueltig) {
        grenze = gelesen;
        CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(von, grenze)));
        return true;
    }
    a.b_fehler = true;
    a.fehlertext = CQString(QStringLiteral("'") + text + QStringLiteral("' ") +
                            QCoreApplication::translate(kontext, "ist keine gültige Zeitangabe !"));
    protokolliere_meldung(E_EINGABEFEHLER, klasse, CQString("set_stoe_filter"), a.fehlertext);
    return false;
}
