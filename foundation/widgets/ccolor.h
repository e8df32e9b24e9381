// Colour settings variables: a string settings variable holding "#RRGGBB"
// that keeps the same value as a ready colour.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QColor>
#include <QPalette>
#include <QString>

class CQString;

class CVariableSteuerFarbe : public CVariableSteuer<std::string>, public QColor {
public:
    // Registers the key with the default text of the three components.
    CVariableSteuerFarbe(const QString& schluessel, const unsigned char& rot,
                         const unsigned char& gruen, const unsigned char& blau,
                         const QString& hilfetext);
    ~CVariableSteuerFarbe() override;

    // Routed through setze_wert(CQString).
    void setze_wert(const std::string& wert) override;
    using CVariableSteuer<std::string>::setze_wert;
    void setze_wert(const char* wert) { setze_wert(CQString(wert)); }

    virtual void setze_farbe(const unsigned char& rot, const unsigned char& gruen,
                             const unsigned char& blau);
    // Stored in capitals; a text of 7 characters also sets the colour part,
    // any other length is logged and leaves it.
    virtual void setze_wert(const CQString& wert);
    virtual std::string gib_wert_std() const;
    // The colour part as "#RRGGBB".
    virtual CQString gib_farbtext() const;
    // The stored text has 7 characters and equals gib_farbtext.
    virtual bool ist_farbtext_gleich() const;
    bool ist_farbtext_gueltig() const { return ist_farbtext_gleich(); }
    // New variable (default black) with the value text wert; its source is
    // this variable. The caller owns it.
    virtual CVariableSteuerFarbe* kopie(const std::string& schluessel, const std::string& wert,
                                        const std::string& hilfetext) const;

    const QColor& gib_qcolor() const { return *this; }
};

class CColor : public CVariableSteuerFarbe {
public:
    CColor(const QString& schluessel, int rot, int gruen, int blau, const QString& hilfetext);
    ~CColor() override;

    // Base white and Window in the declared colour (active, inactive); both
    // roles in the declared colour when disabled.
    QPalette gib_palette() const;
    // The declared colour, not the current value.
    CQString gib_default_farbtext() const;

    int gib_rot() const { return frot; }
    int gib_gruen() const { return fgruen; }
    int gib_blau() const { return fblau; }

private:
    int frot;
    int fgruen;
    int fblau;
};

// "#RRGGBB", capital hex digits.
CQString farbtext(int rot, int gruen, int blau);

// The program's colour variables, built on first use.
CColor& gib_sv_farbe_nichtvdn();
CColor& gib_sv_farbe_ptkfehler();
CColor& gib_sv_farbe_ptkwarnung();
CColor& gib_sv_farbe_pflichteintrag();
CColor& gib_sv_farbe_tab_weiss();
CColor& gib_sv_farbe_tab_gelb();
CColor& gib_sv_farbe_tab_blau();
CColor& gib_sv_farbe_tab_rot();
CColor& gib_sv_farbe_tab_hellgruen();
CColor& gib_sv_farbe_tab_gruen();
CColor& gib_sv_farbe_tab_grau();
// Table colour codes 0 weiss, 1 gelb, 2 blau, 3 rot, 4 hellgruen, 5 gruen,
// 6 grau; null for any other code.
CColor* gib_tabellenfarbe(int code);
