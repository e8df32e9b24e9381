// Date-and-time field of the entry forms on Qt's date-time editor: the
// program's format and precision, validity as background colour, minimum,
// maximum and report year. A field that is not mandatory reads as "no
// value" while it holds no value given to it or chosen by the user, or
// stands on a minimum that is not itself allowed.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QColor>
#include <QDateTime>
#include <QDateTimeEdit>

class CDatumValidator;
class QValidator;

class CDatumLineEdit2 : public QDateTimeEdit {
    Q_OBJECT
public:
    // A name of fewer than 10 characters becomes "CDatumLineEdit2".
    explicit CDatumLineEdit2(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CDatumLineEdit2() override;

    // Shows the value, cut to the precision; an invalid value leaves the
    // field without value.
    virtual void setze_wert(const QDateTime& wert);
    // Range from the minimum (to the end of the following year) or from the
    // report year, then the value.
    virtual void setze_wert(const QDateTime& wert, const QDateTime& minimum,
                            bool minimum_erlaubt);
    virtual void setze_wert(const CZeitVDN& wert, const CZeitVDN& minimum, bool minimum_erlaubt);
    // Only the given year (when the text is a number); the minimum is allowed.
    virtual void setze_jahr(const CZeitVDN& wert, const CQString& jahr);
    virtual void setze_minimum(const QDateTime& minimum, bool mit_zeit);
    virtual void setze_maximum(const QDateTime& maximum);
    virtual void setze_pflicht(bool pflicht);
    // The error colour of all fields.
    virtual void setze_pflichtfarbe(const QColor& farbe);

    bool event(QEvent* ereignis) override;

    QDateTime gib_qdatetime() const;
    CZeitVDN gib_zeit() const;

    void setze_jahr_text(const CQString& jahr);
    void setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr);
    // setze_jahr with 1 January of the report year.
    void setze_jahresanfang();
    void setze_anzeige_datum(const bool& nur_datum);
    void setze_anzeige_zeit(const bool& nur_zeit);
    void setze_kalender(const bool& kalender);
    void setze_normalfarbe(const QColor& farbe);
    void setze_aktiv(bool aktiv);
    void setze_sperre_aktiv(bool sperre) { fsperre_aktiv = sperre; }
    // Returns the previous blocking state.
    bool blockiere_signale(bool blockieren);
    // The validator is fixed: both only warn.
    void setze_validator(QValidator* validator);
    void entferne_validator();

    bool ist_gueltig() const { return fgueltig; }
    bool gib_pflicht() const { return fpflicht; }
    int gib_jahr() const { return fjahr; }
    int gib_genauigkeit() const { return fgenauigkeit; }
    const QDateTime& gib_minimum() const { return fminimum; }
    const QDateTime& gib_maximum() const { return fmaximum; }
    const QColor& gib_aktuelle_farbe() const { return faktuelle_farbe; }
    static QColor gib_pflichtfarbe();

public slots:
    void datum_geaendert(const QDateTime& zeit);

signals:
    void date_changed_signal(bool avalid);

private:
    QTime schneide_zeit(const QTime& zeit) const;
    void aktualisiere_farbe();
    QString anzeigeformat_datum_zeit() const;

    CDatumValidator* fvalidator;
    int fjahr = 0;
    QDateTime fminimum;
    QDateTime fmaximum;
    QDateTime fwert;
    QDateTime fleer;
    CZeitVDN fwert_vdn;
    CZeitVDN fleer_vdn;
    QColor fnormalfarbe;
    QColor faktuelle_farbe;
    bool fgueltig = false;
    bool fpflicht = false;
    bool faktiv = true;
    bool fsperre_aktiv = false;
    bool fmelden = true;
    bool fin_aenderung = false;
    bool fminimum_gesetzt = false;
    bool fminimum_erlaubt = false;
    int fgenauigkeit = 0;
    bool fkalender = false;
    // No value given or chosen yet (an invalid value was set, or nothing).
    bool fohne_wert = true;
    // Depth of the field's own changes of the editor value.
    int fprogramm = 0;
    // Calls of datum_geaendert.
    int fuebernahmen = 0;
};
