// Line edits for a date with time and for a duration, each with its fixed
// validator.
#pragma once

#include "foundation/widgets/clineedit.h"

#include <QDateTime>
#include <QList>

class CDatumValidator;
class CZeitValidator;

class CZeitLineEdit : public CLineEdit {
    Q_OBJECT
public:
    explicit CZeitLineEdit(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CZeitLineEdit() override;

    // The validator is fixed: both only warn.
    void setze_validator(QValidator* validator) override;
    void entferne_validator() override;

    // Hours while the content is valid, else 99999999.
    double gib_stunden() const;
    // Shows the duration without reporting a change; 99999999 empties.
    void setze_stunden(double stunden);

public slots:
    void textChanged_slot(QString atext) override;

private:
    CZeitValidator* fzeitvalidator;
    double fstunden = 99999999.0;
    int fteil_stunden = 99999999;
    int fteil_minuten = 0;
    int fteil_sekunden = 0;
};

class CDatumLineEdit : public CLineEdit {
    Q_OBJECT
public:
    // An empty name gives the object name "CDatumLineEdit".
    explicit CDatumLineEdit(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CDatumLineEdit() override;

    // The validator is fixed: both only warn.
    void setze_validator(QValidator* validator) override;
    void entferne_validator() override;
    // Below the minimum or above the maximum: a tooltip with the error text
    // above the field.
    void zeige_fehler() override;

    virtual void setze_minimum(const QDateTime& minimum);
    virtual void setze_maximum(const QDateTime& maximum);
    // Exactly two texts (below the minimum, above the maximum).
    virtual void setze_fehlertexte(const QList<CQString>& texte);
    void setze_jahr_text(const CQString& jahr);
    void setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr);

    // The date-time of a valid text, else null.
    QDateTime gib_datum() const { return fzeit; }
    bool ist_leer() const { return fzeit.isNull(); }
    CDatumValidator* gib_datumvalidator() const { return fdatumvalidator; }

public slots:
    void textChanged_slot(QString atext) override;

signals:
    void date_changed_signal(bool avalid);

private:
    CDatumValidator* fdatumvalidator;
    QDateTime fzeit;
    QList<CQString> ffehlertexte;
};
