#include "foundation/widgets/ccolor.h"

#include "foundation/core/textwert.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {
int komponente(const CQString& text, int stelle)
{
    const char hoch = text.at(stelle).toLatin1();
    const char tief = text.at(stelle + 1).toLatin1();
    return 16 * hextoi(hoch) + hextoi(tief);
}
}  // namespace

CQString farbtext(int rot, int gruen, int blau)
{
    std::string text = "#";
    for (const int wert : {rot, gruen, blau}) {
        const unsigned int byte = static_cast<unsigned int>(wert) & 0xFFu;
        text += itohex(byte >> 4);
        text += itohex(byte & 0x0Fu);
    }
    return CQString(text);
}

// ---------------------------------------------------------------------------
// CVariableSteuerFarbe

CVariableSteuerFarbe::CVariableSteuerFarbe(const QString& schluessel, const unsigned char& rot,
                                           const unsigned char& gruen, const unsigned char& blau,
                                           const QString& hilfetext)
    : CVariableSteuer<std::string>(schluessel.toStdString(),
                                   farbtext(rot, gruen, blau).toStdString(),
                                   hilfetext.toStdString(), std::string()),
      QColor(rot, gruen, blau)
{
}

CVariableSteuerFarbe::~CVariableSteuerFarbe() = default;

void CVariableSteuerFarbe::setze_wert(const std::string& wert)
{
    setze_wert(CQString(wert));
}

void CVariableSteuerFarbe::setze_farbe(const unsigned char& rot, const unsigned char& gruen,
                                       const unsigned char& blau)
{
    setze_wert(farbtext(rot, gruen, blau));
}

void CVariableSteuerFarbe::setze_wert(const CQString& wert)
{
    const CQString gross = wert.toUpper();
    CVariableSteuer<std::string>::setze_wert(gross.toStdString());
    if (gross.size() == 7) {
        setRgb(komponente(gross, 1), komponente(gross, 3), komponente(gross, 5));
        return;
    }
    CQCat::gib_instanz()->error(CQString(
        QCoreApplication::translate("CVariableSteuerFarbe",
                                    "CVariableSteuerFarbe: Farbangabe (%1) enthaelt keine 7 "
                                    "Zeichen (Form: #rrggbb muss eingehalten werden)")
            .arg(wert)));
}

std::string CVariableSteuerFarbe::gib_wert_std() const
{
    return gib_farbtext().toStdString();
}

CQString CVariableSteuerFarbe::gib_farbtext() const
{
    return farbtext(red(), green(), blue());
}

bool CVariableSteuerFarbe::ist_farbtext_gleich() const
{
    std::string text;
    gib_wert_str(text);
    const QString wert = QString::fromStdString(text);
    return wert.size() == 7 && wert == gib_farbtext();
}

CVariableSteuerFarbe* CVariableSteuerFarbe::kopie(const std::string& schluessel,
                                                  const std::string& wert,
                                                  const std::string& hilfetext) const
{
    auto* neu = new CVariableSteuerFarbe(QString::fromStdString(schluessel), 0, 0, 0,
                                         QString::fromStdString(hilfetext));
    neu->setze_wert_str(wert, false);
    neu->fvorlage = this;
    return neu;
}

// ---------------------------------------------------------------------------
// CColor

CColor::CColor(const QString& schluessel, int rot, int gruen, int blau, const QString& hilfetext)
    : CVariableSteuerFarbe(schluessel, static_cast<unsigned char>(rot),
                           static_cast<unsigned char>(gruen), static_cast<unsigned char>(blau),
                           hilfetext),
      frot(rot),
      fgruen(gruen),
      fblau(blau)
{
}

CColor::~CColor() = default;

QPalette CColor::gib_palette() const
{
    const QBrush weiss(QColor(255, 255, 255), Qt::SolidPattern);
    const QBrush eigen(QColor(frot, fgruen, fblau), Qt::SolidPattern);
    QPalette palette;
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(gruppe, QPalette::Base, weiss);
        palette.setBrush(gruppe, QPalette::Window, eigen);
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, eigen);
    palette.setBrush(QPalette::Disabled, QPalette::Window, eigen);
    return palette;
}

CQString CColor::gib_default_farbtext() const
{
    return farbtext(frot, fgruen, fblau);
}

// ---------------------------------------------------------------------------
// The program's colour variables

CColor& gib_sv_farbe_nichtvdn()
{
    static CColor farbe("/Privat/Farbe_nichtVDN", 187, 238, 239,
                        "Einfärbung des Hintergrundes, für Datenfelder welche nicht zum FNN "
                        "Format gehören");
    return farbe;
}

CColor& gib_sv_farbe_ptkfehler()
{
    static CColor farbe("/Privat/Farbe_ptkFehler", 255, 0, 1, "Schriftfarbe Protokoll bei Fehlern");
    return farbe;
}

CColor& gib_sv_farbe_ptkwarnung()
{
    static CColor farbe("/Privat/Farbe_ptkWarnung", 128, 0, 241,
                        "Schriftfarbe Protokoll bei Warnungen");
    return farbe;
}

CColor& gib_sv_farbe_pflichteintrag()
{
    static CColor farbe("/Privat/Farbe_Pflichteintrag", 250, 200, 201,
                        "Einfärbung des Hintergrundes, bei fehlendem Pflichteintrag");
    return farbe;
}

CColor& gib_sv_farbe_tab_weiss()
{
    static CColor farbe("/Privat/Farbe_Tab_weiss", 255, 255, 255, "weiss");
    return farbe;
}

CColor& gib_sv_farbe_tab_gelb()
{
    static CColor farbe("/Privat/Farbe_Tab_gelb", 255, 255, 224, "gelb");
    return farbe;
}

CColor& gib_sv_farbe_tab_blau()
{
    static CColor farbe("/Privat/Farbe_Tab_blau", 228, 238, 255, "blau");
    return farbe;
}

CColor& gib_sv_farbe_tab_rot()
{
    static CColor farbe("/Privat/Farbe_Tab_rot", 255, 211, 211, "rot");
    return farbe;
}

CColor& gib_sv_farbe_tab_hellgruen()
{
    static CColor farbe("/Privat/Farbe_Tab_hellgruen", 204, 255, 204, "hellgruen");
    return farbe;
}

CColor& gib_sv_farbe_tab_gruen()
{
    static CColor farbe("/Privat/Farbe_Tab_gruen", 187, 221, 0, "gruen");
    return farbe;
}

CColor& gib_sv_farbe_tab_grau()
{
    static CColor farbe("/Privat/Farbe_Tab_grau", 224, 224, 224, "grau");
    return farbe;
}

CColor* gib_tabellenfarbe(int code)
{
    switch (code) {
    case 0: return &gib_sv_farbe_tab_weiss();
    case 1: return &gib_sv_farbe_tab_gelb();
    case 2: return &gib_sv_farbe_tab_blau();
    case 3: return &gib_sv_farbe_tab_rot();
    case 4: return &gib_sv_farbe_tab_hellgruen();
    case 5: return &gib_sv_farbe_tab_gruen();
    case 6: return &gib_sv_farbe_tab_grau();
    default: return nullptr;
    }
}
