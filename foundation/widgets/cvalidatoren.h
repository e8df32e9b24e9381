// Number and text validators of the entry forms. Every refusal (Invalid)
// sounds signalton.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QRegExpValidator>
#include <QValidator>

class CDoubleValidator : public QValidator {
    Q_OBJECT
    Q_PROPERTY(double bottom READ bottom WRITE setBottom)
    Q_PROPERTY(double top READ top WRITE setTop)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
public:
    // Unbounded, 1000 decimals.
    explicit CDoubleValidator(QObject* eltern);
    CDoubleValidator(double bottom, double top, int decimals, QObject* eltern);
    ~CDoubleValidator() override;

    State validate(QString& text, int& pos) const override;
    // As validate; also records the reason of a refusal (empty otherwise).
    State pruefe(QString& text, int& pos);
    CQString gib_meldung() const { return fmeldung; }
    CQString gib_fehlertext() const { return fmeldung; }

    virtual void setRange(double bottom, double top, int decimals);
    void setBottom(double bottom);
    void setTop(double top);
    void setDecimals(int decimals);
    double bottom() const { return fbottom; }
    double top() const { return ftop; }
    int decimals() const { return fdecimals; }

private:
    State pruefe_intern(const QString& text, CQString* meldung) const;

    CQString fmeldung;
    double fbottom;
    double ftop;
    int fdecimals = 1000;
};

class CStringValidator : public QValidator {
    Q_OBJECT
public:
    // No restriction: every text is Acceptable.
    explicit CStringValidator(QObject* eltern);
    // The name is not used.
    CStringValidator(bool nur_klein, bool rand_erlaubt, QObject* eltern, const bool& nur_latin1,
                     CQString name, const bool& apostroph_erlaubt);
    ~CStringValidator() override;

    // Invalid or Acceptable, never Intermediate.
    State validate(QString& text, int& pos) const override;

private:
    bool fnur_klein = false;
    bool frand_erlaubt = true;
    bool fnur_latin1 = false;
    bool fapostroph_erlaubt = true;
};

class CRegStringValidator : public QRegExpValidator {
    Q_OBJECT
public:
    // Case-sensitive regular expression.
    CRegStringValidator(CQString muster, QObject* eltern);
    ~CRegStringValidator() override;

    // Everything but Acceptable sounds signalton.
    State validate(QString& text, int& pos) const override;
};
