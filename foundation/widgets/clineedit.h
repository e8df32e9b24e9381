// The single-line input field of the entry forms: validity shown as
// background colour, mandatory flag, validator check after every change,
// decimal point to comma in numeric input, optional refusal of the euro sign.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QColor>
#include <QLineEdit>

#include <cstdint>

class QValidator;

class CLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool pflicht READ gib_pflicht WRITE setze_pflicht)
public:
    // The name is not used.
    explicit CLineEdit(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CLineEdit() override;

    // The text; with fzeilenumbruch_entfernen without line feeds.
    CQString gib_text() const;

    virtual void setze_pflicht(bool pflicht);
    virtual bool gib_pflicht() const;
    // Colour while the content is invalid / valid; applied at once when it
    // matches the present state.
    virtual void setze_fehlerfarbe(const QColor& farbe);
    void setze_farbe(const QColor& farbe) { setze_fehlerfarbe(farbe); }
    virtual void setze_normalfarbe(const QColor& farbe);
    // 99999999 gives the empty text, any other number its decimal form.
    virtual void setze_text(unsigned int zahl);
    virtual void setze_zahl(int32_t zahl);
    // Not owned; also installed as the Qt input validator.
    virtual void setze_validator(QValidator* validator);
    virtual void entferne_validator();
    // Nothing when the text is the present one or a change is being
    // reported; else sets it and recomputes the validity.
    virtual void setze_text(const CQString& text);
    virtual void setze_fehlermeldung_zeigen(bool zeigen);
    void setze_meldemodus(bool melden) { setze_fehlermeldung_zeigen(melden); }
    // A warning box with ffehlertext while the report switch is on.
    virtual void zeige_fehler();
    void melde_eingabefehler() { zeige_fehler(); }

    // Enables or disables (nothing while fsperre_aktiv).
    void setze_aktiv(bool aktiv);
    void setze_sperre_aktiv(bool sperre) { fsperre_aktiv = sperre; }
    // Empty text; invalid colour when mandatory.
    void loesche_text();
    void setze_gueltig(bool gueltig);
    void setze_kein_euro(bool kein_euro) { fkein_euro = kein_euro; }
    void setze_ohne_euro(const bool& ohne_euro) { fkein_euro = ohne_euro; }
    bool ist_gueltig() const { return fgueltig; }
    // Stores the colour as the current one and installs it in a fresh
    // default palette for the background role.
    void faerbe_hintergrund(const QColor& farbe);
    const QColor& gib_aktuelle_farbe() const { return faktuelle_farbe; }
    const QColor& gib_fehlerfarbe() const { return ffehlerfarbe; }
    const QColor& gib_normalfarbe() const { return fnormalfarbe; }

    void setze_dezimalpunkt_lassen(bool lassen) { fdezimalpunkt_lassen = lassen; }
    void setze_zeilenumbruch_entfernen(bool entfernen) { fzeilenumbruch_entfernen = entfernen; }
    void setze_meldet_aenderung(bool meldet) { fmeldet_aenderung = meldet; }
    void setze_fehlertext(const CQString& text) { ffehlertext = text; }
    const CQString& gib_fehlertext() const { return ffehlertext; }
    QValidator* gib_validator() const { return fvalidator; }

public slots:
    virtual void languageChange();
    virtual void textChanged_slot(QString atext);

signals:
    void text_changed_signal(bool avalid);
    void text_Changed(CLineEdit* edit);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    // The euro check: false when the euro sign is refused for this text.
    bool euro_ok(const QString& text) const;

    bool fgueltig = false;
    bool fin_aenderung = false;
    bool fzeilenumbruch_entfernen = true;
    QValidator* fvalidator = nullptr;
    CQString ffehlertext;
    bool fdezimalpunkt_lassen = false;
    bool fpflicht = false;
    bool fmeldet_aenderung = true;
    bool fsperre_aktiv = false;
    bool fkein_euro = false;
    QColor ffehlerfarbe;
    QColor fnormalfarbe;
    QColor faktuelle_farbe;
    bool ffehlermeldung_zeigen = false;
};
