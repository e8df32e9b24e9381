#include "foundation/widgets/cdatumlineedit2.h"

#include "foundation/widgets/cdatumvalidator.h"

#include <QDate>
#include <QPalette>
#include <QTime>

namespace {
QColor& pflichtfarbe()
{
    static QColor farbe(Qt::red);
    return farbe;
}

// Counts the field's own changes of the editor value.
class CProgrammAenderung {
public:
    explicit CProgrammAenderung(int& tiefe) : ftiefe(tiefe) { ++ftiefe; }
    ~CProgrammAenderung() { --ftiefe; }
    CProgrammAenderung(const CProgrammAenderung&) = delete;
    CProgrammAenderung& operator=(const CProgrammAenderung&) = delete;

private:
    int& ftiefe;
};
}  // namespace

CDatumLineEdit2::CDatumLineEdit2(QWidget* eltern, const CQString& name)
    : QDateTimeEdit(eltern), fnormalfarbe(Qt::white), faktuelle_farbe(Qt::white)
{
    setObjectName(name.size() < 10 ? QStringLiteral("CDatumLineEdit2") : QString(name));
    fvalidator = new CDatumValidator(this, CQString("CDatumValidator"));
    fvalidator->setObjectName(QStringLiteral("CDatumValidator"));
    const unsigned int format = gib_zeitformat();
    fgenauigkeit = format == 1 ? 1 : (format == 2 ? 2 : 0);
    {
        CProgrammAenderung programm(fprogramm);
        setDisplayFormat(anzeigeformat_datum_zeit());
    }
    setze_jahr_text(CQString(QString::number(QDate::currentDate().year())));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &CDatumLineEdit2::datum_geaendert);
    fleer_vdn = CZeitVDN();
    fleer = fleer_vdn.gib_qdatetime();
}

CDatumLineEdit2::~CDatumLineEdit2() = default;

QString CDatumLineEdit2::anzeigeformat_datum_zeit() const
{
    switch (gib_zeitformat()) {
    case 1: return QStringLiteral("dd.MM.yyyy hh:mm:ss");
    case 2: return QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz");
    default: return QStringLiteral("dd.MM.yyyy hh:mm");
    }
}

QTime CDatumLineEdit2::schneide_zeit(const QTime& zeit) const
{
    if (fgenauigkeit == 2 || !zeit.isValid()) return zeit;
    if (fgenauigkeit == 1) return QTime(zeit.hour(), zeit.minute(), zeit.second(), 0);
    return QTime(zeit.hour(), zeit.minute(), 0, 0);
}

void CDatumLineEdit2::setze_wert(const QDateTime& wert)
{
    if (fin_aenderung) return;
    {
        CProgrammAenderung programm(fprogramm);
        fohne_wert = !wert.isValid();
        const int vorher = fuebernahmen;
        if (wert.isValid()) setDateTime(QDateTime(wert.date(), schneide_zeit(wert.time())));
        // Without a change signal (blocked, or the editor held that value
        // already) the value is taken over here, so that its validity
        // follows the present range.
        if (!fmelden || fuebernahmen == vorher) datum_geaendert(dateTime());
    }
}

void CDatumLineEdit2::setze_wert(const QDateTime& wert, const QDateTime& minimum,
                                 bool minimum_erlaubt)
{
    fminimum_erlaubt = minimum_erlaubt;
    const int sekunden = (fgenauigkeit == 1 || fgenauigkeit == 2) ? 59 : 0;
    const int millisekunden = fgenauigkeit == 2 ? 999 : 0;
    if (minimum.isValid()) {
        const QDateTime grenze(minimum.date(), schneide_zeit(minimum.time()));
        setze_minimum(grenze, true);
        setze_maximum(QDateTime(QDate(grenze.date().year() + 1, 12, 31),
                                QTime(23, 59, sekunden, millisekunden)));
    } else if (fjahr != 0) {
        setze_minimum(QDateTime(QDate(fjahr, 1, 1), QTime(0, 0, 0, 0)), false);
        setze_maximum(
            QDateTime(QDate(fjahr + 1, 12, 31), QTime(23, 59, sekunden, millisekunden)));
    }
    setze_wert(wert);
}

void CDatumLineEdit2::setze_wert(const CZeitVDN& wert, const CZeitVDN& minimum,
                                 bool minimum_erlaubt)
{
    const QDateTime zeit = wert.ist_ungueltig() ? QDateTime() : wert.gib_qdatetime();
    const QDateTime grenze = minimum.ist_ungueltig() ? QDateTime() : minimum.gib_qdatetime();
    setze_wert(zeit, grenze, minimum_erlaubt);
}

void CDatumLineEdit2::setze_jahr(const CZeitVDN& wert, const CQString& jahr)
{
    fminimum_erlaubt = true;
    const QDateTime anzeige =
        wert.ist_ungueltig() ? fleer_vdn.gib_qdatetime() : wert.gib_qdatetime();
    bool ist_zahl = false;
    const int jahreszahl = jahr.toInt(&ist_zahl, 10);
    if (ist_zahl) {
        setze_minimum(QDateTime(QDate(jahreszahl, 1, 1), QTime(0, 0, 0, 0)), false);
        setze_jahr_text(jahr);
        setze_jahrpruefung(true, true);
    }
    setze_wert(anzeige);
}

void CDatumLineEdit2::setze_minimum(const QDateTime& minimum, bool mit_zeit)
{
    CProgrammAenderung programm(fprogramm);
    fminimum = minimum;
    fvalidator->setze_minimum(fminimum);
    // Set first: moving the editor into the range already checks against it.
    fminimum_gesetzt = true;
    setMinimumDate(fminimum.date());
    setMaximumDate(fmaximum.date());
    if (mit_zeit) setMinimumTime(fminimum.time());
}

void CDatumLineEdit2::setze_maximum(const QDateTime& maximum)
{
    CProgrammAenderung programm(fprogramm);
    fmaximum = maximum;
    fvalidator->setze_maximum(fmaximum);
    setMinimumDate(fminimum.date());
    setMaximumDate(fmaximum.date());
}

void CDatumLineEdit2::setze_pflicht(bool pflicht)
{
    fpflicht = pflicht;
    aktualisiere_farbe();
}

void CDatumLineEdit2::setze_pflichtfarbe(const QColor& farbe)
{
    pflichtfarbe() = farbe;
    aktualisiere_farbe();
}

QColor CDatumLineEdit2::gib_pflichtfarbe()
{
    return pflichtfarbe();
}

bool CDatumLineEdit2::event(QEvent* ereignis)
{
    return QDateTimeEdit::event(ereignis);
}

QDateTime CDatumLineEdit2::gib_qdatetime() const
{
    if (fpflicht) return fwert;
    if (fohne_wert) return fleer;
    if (fwert == fminimum && !fminimum_erlaubt) return fleer;
    return fwert;
}

CZeitVDN CDatumLineEdit2::gib_zeit() const
{
    if (fpflicht) return fwert_vdn;
    if (fohne_wert) return fleer_vdn;
    if (fwert == fminimum && !fminimum_erlaubt) return fleer_vdn;
    return fwert_vdn;
}

void CDatumLineEdit2::setze_jahr_text(const CQString& jahr)
{
    fvalidator->setze_jahr_text(jahr);
    fjahr = static_cast<int>(jahr.atoi());
}

void CDatumLineEdit2::setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr)
{
    fvalidator->setze_jahrpruefung(jahrpruefung, nur_berichtsjahr);
}

void CDatumLineEdit2::setze_jahresanfang()
{
    setze_jahr(CZeitVDN(QDateTime(QDate(fjahr, 1, 1), QTime(0, 0, 0, 0))),
               CQString(QString::number(fjahr)));
}

void CDatumLineEdit2::setze_anzeige_datum(const bool& nur_datum)
{
    CProgrammAenderung programm(fprogramm);
    setDisplayFormat(nur_datum ? QStringLiteral("dd.MM.yyyy") : anzeigeformat_datum_zeit());
}

void CDatumLineEdit2::setze_anzeige_zeit(const bool& nur_zeit)
{
    CProgrammAenderung programm(fprogramm);
    if (!nur_zeit) {
        setDisplayFormat(anzeigeformat_datum_zeit());
        return;
    }
    switch (gib_zeitformat()) {
    case 1: setDisplayFormat(QStringLiteral("hh:mm:ss")); break;
    case 2: setDisplayFormat(QStringLiteral("hh:mm:ss.zzz")); break;
    default: setDisplayFormat(QStringLiteral("hh:mm")); break;
    }
}

void CDatumLineEdit2::setze_kalender(const bool& kalender)
{
    fkalender = kalender;
    setCalendarPopup(kalender);
}

void CDatumLineEdit2::setze_normalfarbe(const QColor& farbe)
{
    fnormalfarbe = farbe;
    aktualisiere_farbe();
}

void CDatumLineEdit2::setze_aktiv(bool aktiv)
{
    if (fsperre_aktiv) return;
    faktiv = aktiv;
    setEnabled(aktiv);
    aktualisiere_farbe();
}

bool CDatumLineEdit2::blockiere_signale(bool blockieren)
{
    fmelden = !blockieren;
    return blockSignals(blockieren);
}

void CDatumLineEdit2::setze_validator(QValidator* validator)
{
    (void)validator;
    qWarning("%s", qUtf8Printable(tr("CDatumLineEdit2 hat einen fest installierten Validator")));
}

void CDatumLineEdit2::entferne_validator()
{
    qWarning("%s", qUtf8Printable(tr("CDatumLineEdit2 hat einen fest installierten Validator")));
}

void CDatumLineEdit2::datum_geaendert(const QDateTime& zeit)
{
    ++fuebernahmen;
    fgueltig = zeit.isNull() ? true : zeit.isValid();
    const QString text = zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (!fgueltig) return;
    if (fprogramm == 0) fohne_wert = false;

    fwert = zeit;
    fwert_vdn = CZeitVDN(zeit);

    if (text.isEmpty()) {
        fgueltig = !fpflicht;
    } else {
        QString kopie = text;
        int pos = kopie.size();
        fgueltig = fvalidator->validate(kopie, pos) == QValidator::Acceptable;
    }

    if (fminimum_gesetzt && fgueltig) {
        const CZeitVDN minimum(fminimum);
        if (CZeitVDN::gib_differenz_sekunden(minimum, fwert_vdn) > 0) fgueltig = false;
        else if (minimum == fwert_vdn && !fminimum_erlaubt) fgueltig = false;
    }

    aktualisiere_farbe();
    fin_aenderung = true;
    if (fmelden) emit date_changed_signal(fgueltig);
    fin_aenderung = false;
}

void CDatumLineEdit2::aktualisiere_farbe()
{
    faktuelle_farbe = (!fgueltig && fpflicht) ? pflichtfarbe() : fnormalfarbe;
    QPalette palette;
    palette.setColor(backgroundRole(), faktuelle_farbe);
    setPalette(palette);
}
