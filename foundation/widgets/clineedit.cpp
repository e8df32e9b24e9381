/*
 * Judges the text of an input field after each change and shows the verdict as background colour.
 * Typing, pasting and setText reach textChanged_slot through textChanged; it turns points into
 * commas in numeric text, asks fvalidator, updates fgueltig and the colour and emits the signals.
 * setze_text goes the same way through setText and then, with a validator, judges the new text
 * once more itself. fin_aenderung is set while the signals run, and setze_text does nothing in
 * that time, so a receiver cannot start a loop with it.
 */
#include "foundation/widgets/clineedit.h"

#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QValidator>

namespace {
const QChar euro_zeichen(0x20AC);

// Empty text counts as numeric; a sign or a blank does not, so "-1.5" keeps its point while "1.5"
// becomes "1,5".
bool ist_zahlentext(const QString& text)
{
    for (const QChar zeichen : text) {
        if (!zeichen.isDigit() && zeichen != QLatin1Char('.') && zeichen != QLatin1Char(','))
            return false;
    }
    return true;
}
}  // namespace

CLineEdit::CLineEdit(QWidget* eltern, const CQString& name)
    : QLineEdit(eltern), ffehlerfarbe(Qt::red), fnormalfarbe(Qt::white), faktuelle_farbe(Qt::white)
{
    (void)name;
    setze_validator(new CStringValidator(this));
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::textChanged_slot);
}

CLineEdit::~CLineEdit() = default;

CQString CLineEdit::gib_text() const
{
    QString inhalt = text();
    if (fzeilenumbruch_entfernen) inhalt.remove(QLatin1Char('\n'));
    return CQString(inhalt);
}

void CLineEdit::setze_pflicht(bool pflicht)
{
    fpflicht = pflicht;
    if (fpflicht && gib_text().isEmpty()) fgueltig = false;
    faerbe_hintergrund((!fpflicht || fgueltig) ? fnormalfarbe : ffehlerfarbe);
}

bool CLineEdit::gib_pflicht() const
{
    return fpflicht;
}

void CLineEdit::setze_fehlerfarbe(const QColor& farbe)
{
    ffehlerfarbe = farbe;
    if (!fgueltig) faerbe_hintergrund(ffehlerfarbe);
}

void CLineEdit::setze_normalfarbe(const QColor& farbe)
{
    fnormalfarbe = farbe;
    if (fgueltig) faerbe_hintergrund(fnormalfarbe);
}

void CLineEdit::setze_text(unsigned int zahl)
{
    if (zahl == 99999999u) setze_text(CQString());
    else setze_text(CQString(QString::number(zahl)));
}

void CLineEdit::setze_zahl(int32_t zahl)
{
    if (zahl == 99999999) setze_text(CQString());
    else setze_text(CQString(QStringLiteral("%1").arg(zahl)));
}

// The present text is not judged again: colour and fgueltig wait for the next change. The previous
// validator is not deleted here, and an installed one must be taken out with entferne_validator
// before its owner deletes it.
void CLineEdit::setze_validator(QValidator* validator)
{
    fvalidator = validator;
    setValidator(validator);
}

void CLineEdit::entferne_validator()
{
    fvalidator = nullptr;
    setValidator(nullptr);
}

void CLineEdit::setze_text(const CQString& neu)
{
    if (neu == gib_text() || fin_aenderung) return;
    setText(neu);
    if (fvalidator) {
        if (!neu.isEmpty()) {
            QString kopie = neu;
            int pos = kopie.size();
            fgueltig = fvalidator->validate(kopie, pos) == QValidator::Acceptable && euro_ok(neu);
        } else {
            fgueltig = false;
        }
        if (fgueltig) {
            faerbe_hintergrund(fnormalfarbe);
            return;
        }
        faerbe_hintergrund(ffehlerfarbe);
        // This return keeps an empty mandatory field invalid. Empty optional text was marked
        // invalid above as well and is made valid again by the block below.
        if (fpflicht) return;
    }
    if (neu.isEmpty()) {
        fgueltig = true;
        faerbe_hintergrund(fnormalfarbe);
    }
}

void CLineEdit::setze_fehlermeldung_zeigen(bool zeigen)
{
    ffehlermeldung_zeigen = zeigen;
}

void CLineEdit::zeige_fehler()
{
    if (!ffehlermeldung_zeigen) return;
    QMessageBox box(QMessageBox::Warning, tr("Fehler in Eingabe"), ffehlertext,
                    QMessageBox::NoButton, this);
    box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void CLineEdit::languageChange() {}

void CLineEdit::textChanged_slot(QString atext)
{
    if (!fdezimalpunkt_lassen && ist_zahlentext(atext)) {
        atext.replace(QLatin1Char('.'), QLatin1Char(','));
        // Runs this slot again for the comma text. The chain ends there, as setting an equal text
        // emits nothing, and the outer call then goes on with the same comma text.
        setText(atext);
    }

    if (!fvalidator) {
        bool ergebnis = true;
        if (fpflicht && atext.isEmpty()) {
            faerbe_hintergrund(ffehlerfarbe);
            fgueltig = false;
            ergebnis = false;
        } else if (!atext.isEmpty()) {
            faerbe_hintergrund(fnormalfarbe);
            fgueltig = true;
        }
        fin_aenderung = true;
        if (fmeldet_aenderung) emit text_changed_signal(ergebnis);
        fin_aenderung = false;
        return;
    }

    QString kopie = atext;
    bool gueltig;
    if (gib_text().isEmpty()) {
        gueltig = !fpflicht;
    } else {
        int pos = kopie.size() - 1;
        gueltig = fvalidator->validate(kopie, pos) == QValidator::Acceptable;
    }
    if (gueltig) gueltig = euro_ok(kopie);

    if (gueltig) {
        faerbe_hintergrund(fnormalfarbe);
        // validate may rewrite kopie; the result goes back into the field only when its length
        // changed, and that setText runs this slot again.
        if (kopie.size() != atext.size()) setText(kopie);
        fgueltig = true;
        fin_aenderung = true;
        if (fmeldet_aenderung) emit text_changed_signal(true);
        emit text_Changed(this);
        fin_aenderung = false;
    } else if (fgueltig) {
        // Reached only on the step from valid to invalid; further invalid text is not reported,
        // while valid text is reported at each change.
        faerbe_hintergrund(ffehlerfarbe);
        fgueltig = false;
        fin_aenderung = true;
        if (fmeldet_aenderung) emit text_changed_signal(false);
        fin_aenderung = false;
    }
}

void CLineEdit::setze_aktiv(bool aktiv)
{
    if (fsperre_aktiv) return;
    setEnabled(aktiv);
    // faktuelle_farbe itself stays untouched while disabled, so enabling brings the validity
    // colour back; faerbe_hintergrund would overwrite it with the window colour.
    QColor farbe = faktuelle_farbe;
    if (!aktiv) {
        farbe = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                               : QPalette().color(QPalette::Window);
    }
    QPalette palette;
    palette.setColor(backgroundRole(), farbe);
    setPalette(palette);
}

void CLineEdit::loesche_text()
{
    setText(QString());
    // Set here as well, because setText emits nothing when the field was already empty and the
    // slot then does not run.
    fgueltig = !fpflicht;
    faerbe_hintergrund(fpflicht ? ffehlerfarbe : fnormalfarbe);
}

void CLineEdit::setze_gueltig(bool gueltig)
{
    fgueltig = gueltig;
    faerbe_hintergrund(gueltig ? fnormalfarbe : ffehlerfarbe);
}

void CLineEdit::faerbe_hintergrund(const QColor& farbe)
{
    faktuelle_farbe = farbe;
    QPalette palette;
    palette.setColor(backgroundRole(), farbe);
    setPalette(palette);
}

// The refusal works only together with a CStringValidator; with another validator or none the euro
// sign passes this check.
bool CLineEdit::euro_ok(const QString& text) const
{
    return !(fkein_euro && qobject_cast<CStringValidator*>(fvalidator) &&
             text.contains(euro_zeichen));
}

void CLineEdit::keyPressEvent(QKeyEvent* ereignis)
{
    // Stops only the key press with Alt held; a euro sign that arrives by setText or the clipboard
    // is judged by euro_ok instead.
    if (fkein_euro && (ereignis->modifiers() & Qt::AltModifier) && !ereignis->text().isEmpty() &&
        ereignis->text().at(0) == euro_zeichen) {
        signalton();
        ereignis->ignore();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}
