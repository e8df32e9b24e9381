/*
 * Small helpers for the pages of the network form, covering number texts, catalogue fields and
 * ready-made widgets. The catalogue check is switched on per field by a dynamic property; from
 * then on each text change recolours the field, and code that sets a value goes through the same
 * colouring.
 */
#include "zevav/master/netzseiten_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasisinterface.h"

#include "foundation/widgets/ccolor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace netzseiten {

int spinbox_wert(int wert) { return wert == NICHT_GESETZT ? 0 : wert; }

CQString ganzzahl_text(int wert)
{
    if (wert == NICHT_GESETZT) return CQString();
    return CQString(QString::number(wert));
}

CQString dezimal_text(double wert, unsigned stellen)
{
    // The exact comparison works because a double represents 99999999 without rounding.
    if (wert == static_cast<double>(NICHT_GESETZT)) return CQString();
    return CQString::formatiere_zahl(wert, stellen);
}

CQString punkt_text(const QString& text)
{
    QString kopie = text;
    kopie.replace(QLatin1Char(','), QLatin1Char('.'));
    return CQString(kopie);
}

bool ist_katalogeintrag(const CPopupAuswahl* feld)
{
    const CInfoBasisInterface* katalog = feld ? feld->gib_infobasis() : nullptr;
    const CQString code = feld ? feld->gib_text() : CQString();
    // A missing field, a field without catalogue and an empty text all count as no entry.
    return katalog && !code.isEmpty() && katalog->existiert_code(code, false);
}

bool setze_kennziffer(CPopupAuswahl* feld, const CQString& code)
{
    const CInfoBasisInterface* katalog = feld ? feld->gib_infobasis() : nullptr;
    // Checked before anything is written, so an unknown code leaves the field's present text in
    // place.
    if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return false;
    if (feld->gib_text() != code) feld->setze_text(code);
    faerbe_nach_katalog(feld);
    return true;
}

void faerbe_nach_katalog(CPopupAuswahl* feld)
{
    // Fields for which pruefe_katalogeintrag was never called lack the property and keep their
    // palette.
    if (!feld || !feld->property("katalogpruefung").toBool()) return;
    QLineEdit* edit = feld->gib_edit();
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     ist_katalogeintrag(feld) ? QColor(Qt::white) : gib_sv_farbe_pflichteintrag().gib_qcolor());
    edit->setPalette(palette);
}

void pruefe_katalogeintrag(CPopupAuswahl* feld)
{
    if (!feld) return;
    feld->setze_eingabemodus(false);
    // Has to be set before the first colouring, which would otherwise return at once.
    feld->setProperty("katalogpruefung", true);
    faerbe_nach_katalog(feld);
    // With feld as context object Qt drops the connection when the field is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(feld->gib_edit(), &QLineEdit::textChanged, feld, [feld] { faerbe_nach_katalog(feld); });
}

QLabel* fette_beschriftung(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

QLabel* vorjahresfeld(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QSpinBox* zahlfeld(QWidget* seite, const char* name, int maximum)
{
    auto* feld = new QSpinBox(seite);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(0, maximum);
    feld->setSingleStep(1);
    return feld;
}

std::function<void()>& erfassungsvorlage_aktualisierung()
{
    // One shared function for the whole program, handed out by reference so that one place can
    // assign it and another call it. Test it before calling: an empty std::function throws.
    static std::function<void()> aktualisierung;
    return aktualisierung;
}

}  // namespace netzseiten
