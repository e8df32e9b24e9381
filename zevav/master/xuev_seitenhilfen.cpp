#include "zevav/master/xuev_seitenhilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/cinfobasis.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/guihilfen.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QSpinBox>

namespace xuev_seiten {

int spinbox_wert(int wert) { return wert == NICHT_GESETZT ? 0 : wert; }

CQString ganzzahl_text(int wert)
{
    if (wert == NICHT_GESETZT) return CQString();
    return CQString(QString::number(wert));
}

CQString dezimal_text(double wert, int stellen)
{
    if (wert == static_cast<double>(NICHT_GESETZT)) return CQString();
    return CQString::formatiere_zahl(wert, static_cast<unsigned>(stellen));
}

bool ist_schema_2_oder_3(const CGGDatensatzBasis* netz) { return netz && netz->ist_oe_schema(); }

unsigned gespeicherter_modus(const CSchluessel& schluessel)
{
    const CNetzZeiger gespeichert = gib_netzdaten_zu_schluessel(schluessel);
    if (gespeichert) return gespeichert->gib_schema();
    return gib_erfassungsmodus();
}

QSpinBox* neue_spinbox(QWidget* eltern, const char* name, int maximum)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(0, maximum);
    feld->setSingleStep(1);
    feld->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return feld;
}

QLabel* neues_vorjahrlabel(QWidget* eltern, const char* name, const char* anfangstext)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(QString::fromLatin1(anfangstext ? anfangstext : name));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(0);
    label->setMinimumSize(60, 20);
    return label;
}

QLabel* neue_beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

void setze_kennziffer(CPopupAuswahl* feld, const CQString& code)
{
    if (code.isEmpty() || !feld->gib_infobasis() || !feld->gib_infobasis()->existiert_code(code, false)) return;
    feld->setze_text(code);
}

CPopupAuswahl* neue_auswahl(QWidget* eltern, const char* name, const char* katalog)
{
    auto* feld = new CPopupAuswahl(eltern, CQString(QString::fromLatin1(name)));
    feld->setObjectName(QString::fromLatin1(name));
    if (katalog) {
        feld->setze_infobasis(finde_infobasis(CQString(QString::fromUtf8(katalog))));
        feld->setze_eingabemodus(false);
    }
    return feld;
}

CQString mail_intern(const CQString& text) { return CQString(text.section(QLatin1Char('#'), 0, 0)); }

CQString mail_extern(const CQString& text) { return CQString(text.section(QLatin1Char('#'), 1, 1)); }

SEinspeisenetzWahl& gib_einspeisenetz_wahl()
{
    static SEinspeisenetzWahl wahl;
    return wahl;
}

}  // namespace xuev_seiten
