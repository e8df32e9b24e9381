#include "foundation/widgets/cdatumlineedit.h"

#include "foundation/core/zahlformat.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "foundation/widgets/ctooltip.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

// ---------------------------------------------------------------------------
// CZeitLineEdit

CZeitLineEdit::CZeitLineEdit(QWidget* eltern, const CQString& name) : CLineEdit(eltern, name)
{
    fzeitvalidator = new CZeitValidator(this, CQString("CZeitValidator"));
    CLineEdit::setze_validator(fzeitvalidator);
    setToolTip(tr("Format") + QLatin1Char(' ') + gib_dauer_format_text());
}

CZeitLineEdit::~CZeitLineEdit() = default;

void CZeitLineEdit::setze_validator(QValidator* validator)
{
    (void)validator;
    qWarning("%s", qUtf8Printable(tr("CZeitLineEdit hat einen fest installierten Validator")));
}

void CZeitLineEdit::entferne_validator()
{
    qWarning("%s", qUtf8Printable(tr("CZeitLineEdit hat einen fest installierten Validator")));
}

double CZeitLineEdit::gib_stunden() const
{
    return fgueltig ? fstunden : 99999999.0;
}

void CZeitLineEdit::setze_stunden(double stunden)
{
    QString text;
    if (stunden != 99999999.0) {
        const int sekunden = runde_int(stunden * 3600.0);
        if (sekunden != 0)
            text = formatiere_dauer_hhmm(static_cast<unsigned int>(sekunden),
                                         ist_zeitformat_sekunden());
        else
            text = ist_zeitformat_standard() ? QStringLiteral("0:00") : QStringLiteral("0:00:00");
    }
    fmeldet_aenderung = false;
    setze_text(CQString(text));
    fmeldet_aenderung = true;
}

void CZeitLineEdit::textChanged_slot(QString atext)
{
    const CQString text(atext);
    fteil_stunden = fzeitvalidator->gib_stunden(text);
    fteil_minuten = fzeitvalidator->gib_minuten(text);
    fteil_sekunden = fzeitvalidator->gib_sekunden(text);

    auto fehlt = [](int teil) { return teil == 99999999 || teil == -1; };
    if (fehlt(fteil_stunden) || fehlt(fteil_minuten) || fehlt(fteil_sekunden)) {
        fstunden = 99999999.0;
    } else {
        fstunden = fteil_stunden;
        if (fteil_minuten > 0) fstunden += fteil_minuten / 60.0;
        if (fteil_sekunden > 0) fstunden += fteil_sekunden / 3600.0;
    }

    CLineEdit::textChanged_slot(atext);

    if (fgueltig) faerbe_hintergrund(fnormalfarbe);
    else if (fpflicht) faerbe_hintergrund(ffehlerfarbe);
    else faerbe_hintergrund(text.isEmpty() ? fnormalfarbe : ffehlerfarbe);
}

// ---------------------------------------------------------------------------
// CDatumLineEdit

CDatumLineEdit::CDatumLineEdit(QWidget* eltern, const CQString& name) : CLineEdit(eltern, name)
{
    if (name.isEmpty()) setObjectName(QStringLiteral("CDatumLineEdit"));
    // A date is no number: "5.3." must not become "5,3,".
    fdezimalpunkt_lassen = true;
    fdatumvalidator = new CDatumValidator(this, CQString("CDatumValidator"));
    // Checks with the date validator; typing stays free (string validator).
    fvalidator = fdatumvalidator;
    ffehlertexte << CQString(tr("Das Datum ist zu klein."))
                 << CQString(tr("Das Datum ist zu groß."));
    setToolTip(tr("Format [(T)T.(M)M.(JJJJ) hh:mm(:ss)]"));
}

CDatumLineEdit::~CDatumLineEdit() = default;

void CDatumLineEdit::setze_validator(QValidator* validator)
{
    (void)validator;
    qWarning("%s", qUtf8Printable(tr("CDatumLineEdit hat einen fest installierten Validator")));
}

void CDatumLineEdit::entferne_validator()
{
    qWarning("%s", qUtf8Printable(tr("CDatumLineEdit hat einen fest installierten Validator")));
}

void CDatumLineEdit::setze_minimum(const QDateTime& minimum)
{
    fdatumvalidator->setze_minimum(minimum);
}

void CDatumLineEdit::setze_maximum(const QDateTime& maximum)
{
    fdatumvalidator->setze_maximum(maximum);
}

void CDatumLineEdit::setze_fehlertexte(const QList<CQString>& texte)
{
    if (texte.size() != 2) {
        qWarning("%s", qUtf8Printable(tr("Anzahl der Fehlertexte ungueltig")));
        return;
    }
    ffehlertexte = texte;
}

void CDatumLineEdit::setze_jahr_text(const CQString& jahr)
{
    fdatumvalidator->setze_jahr_text(jahr);
}

void CDatumLineEdit::setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr)
{
    fdatumvalidator->setze_jahrpruefung(jahrpruefung, nur_berichtsjahr);
}

void CDatumLineEdit::textChanged_slot(QString atext)
{
    const bool vorher = fgueltig;
    const bool blockiert = blockSignals(true);
    CLineEdit::textChanged_slot(atext);
    blockSignals(blockiert);
    fzeit = fgueltig ? fdatumvalidator->gib_datum(gib_text()) : QDateTime();
    if (fgueltig || vorher) {
        fin_aenderung = true;
        emit date_changed_signal(fgueltig);
        fin_aenderung = false;
    }
}

void CDatumLineEdit::zeige_fehler()
{
    if (ffehlertexte.size() != 2) {
        qWarning("%s", qUtf8Printable(tr("Anzahl der Fehlertexte ungueltig")));
        return;
    }
    const int urteil = fdatumvalidator->pruefe(gib_text());
    if (urteil == 1) {
        ffehlertext = ffehlertexte.at(0);
    } else if (urteil == 2) {
        ffehlertext = ffehlertexte.at(1);
    } else {
        ffehlertext = urteil == 3 ? CQString(tr("Das Datum ist ungueltig.")) : CQString();
        return;
    }
    auto* hinweis = new CToolTip(nullptr, CQString(), Qt::Popup);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    hinweis->setze_text(ffehlertext);
    hinweis->move(mapToGlobal(QPoint(0, -hinweis->height())));
    hinweis->show();
    setFocus();
}
