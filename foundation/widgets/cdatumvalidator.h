// Validators of typed dates with time (German form, optional year and
// seconds, minimum, maximum, report year) and of durations in hours and
// minutes (and seconds by the time format setting).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDateTime>
#include <QRegExp>
#include <QValidator>

class QRegExpValidator;

class CDatumValidator : public QValidator {
    Q_OBJECT
public:
    // The name is not used.
    explicit CDatumValidator(QObject* eltern, const CQString& name = CQString());
    ~CDatumValidator() override;

    // Intermediate or Acceptable, never Invalid.
    State validate(QString& text, int& pos) const override;
    // Only a warning; the text stays.
    void fixup(QString& text) const override;

    // "d.M.[yyyy] h:mm[:ss]"; a missing year is the report year text. Null
    // for a text of another form, invalid for impossible dates and times.
    QDateTime gib_datum(const CQString& text) const;
    // 0 fine, 1 before the minimum, 2 after the maximum, 3 no valid date.
    int pruefe(const CQString& text) const;

    // A null date-time removes the bound.
    void setze_minimum(const QDateTime& minimum);
    void setze_maximum(const QDateTime& maximum);
    // "1753": no report year.
    void setze_jahr_text(const CQString& jahr);
    // The year must be the report year or (unless nur_berichtsjahr) the
    // year after it.
    void setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr);

    const QDateTime& gib_minimum() const { return fminimum; }
    const QDateTime& gib_maximum() const { return fmaximum; }
    const CQString& gib_jahr_text() const { return fjahr_text; }

private:
    QDateTime fminimum;
    QDateTime fmaximum;
    CQString fjahr_text;
    bool fjahrpruefung = false;
    bool fnur_berichtsjahr = false;
    QRegExpValidator* fregexp_validator;
};

class CZeitValidator : public QValidator {
    Q_OBJECT
public:
    // The pattern follows the time format setting at construction.
    explicit CZeitValidator(QObject* eltern, const CQString& name = CQString());
    ~CZeitValidator() override;

    // A bare number of hours is Acceptable.
    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

    // 0 for a leading ":"; 99999999 without leading digits.
    int gib_stunden(const CQString& text) const;
    int gib_minuten(const CQString& text) const;
    // Only in the seconds format.
    int gib_sekunden(const CQString& text) const;

private:
    QRegExpValidator* fregexp_validator;
    QRegExp fmuster;
};
