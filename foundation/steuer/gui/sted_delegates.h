// Item delegates of the control-data viewer and editor: one per kind of
// value, each with the editor of a cell and a text check (pruefe_text) that
// appends its German messages, each after a line break. STED_LineEdit is the
// checking line edit of the text and choice delegates.
//
// 99999999 means "no limit" for every length and integer bound.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/clineedit.h"

#include <QColor>
#include <QRegExp>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariant>

class CVariableSteuerFarbe;
class QIntValidator;
class QRegExpValidator;
class QValidator;

// The mandatory-entry colour ("/Privat/Farbe_Pflichteintrag") as it is now.
QColor gib_pflichtfarbe();

class STED_ItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit STED_ItemDelegate(QObject* eltern = nullptr);
    ~STED_ItemDelegate() override;

    QString displayText(const QVariant& wert, const QLocale& locale) const override;

public slots:
    // Commits and closes the sending editor widget.
    void commitAndCloseEditorSlot();
};

class STED_DoubleDelegate : public STED_ItemDelegate {
    Q_OBJECT
public:
    STED_DoubleDelegate(const QVariant& wert, double min, double max, int nachkommastellen);
    ~STED_DoubleDelegate() override;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The text as a number (C format, then the system locale, then with ","
    // as "."); 0 when none of them reads it.
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // Doubles in fixed-point form with the delegate's decimals.
    QString displayText(const QVariant& wert, const QLocale& locale) const override;

    // The validator's own message is appended without a line break.
    bool pruefe_text(const QString& text, CQString& fehler) const;

private:
    double fwert;
    double fmin;
    double fmax;
    int fnachkommastellen;
};

class STED_SpinDelegate : public STED_ItemDelegate {
    Q_OBJECT
public:
    // 99999999 as lowest gives 0, as highest 99999998.
    STED_SpinDelegate(const QVariant& wert, int min, int max);
    ~STED_SpinDelegate() override;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    bool pruefe_text(const QString& text, CQString& fehler) const;

    int gib_min() const { return fmin; }
    int gib_max() const { return fmax; }

private:
    int fmin = 0;
    int fmax = 99999998;
};

class STED_StringDelegate : public STED_ItemDelegate {
    Q_OBJECT
public:
    // typ "string": only characters below 128. muster: W3C XML Schema 1.1
    // expression ("\p{IsBasicLatin}*" and "+" become the ASCII rule).
    // A sperrtext makes the editor read-only.
    STED_StringDelegate(const QVariant& wert, const CQString& typ, const CQString& muster,
                        const CQString& sperrtext, int min, int max);
    ~STED_StringDelegate() override;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    bool pruefe_text(const QString& text, CQString& fehler) const;
    void setze_passwortmodus(bool passwort) { fpasswort = passwort; }

    bool ist_editierbar() const { return feditierbar; }
    bool ist_nur_ascii() const { return fnur_ascii; }
    int gib_min() const { return fmin; }
    int gib_max() const { return fmax; }

private:
    bool feditierbar = true;
    bool fpasswort = false;
    CQString fwert;
    CQString fmuster;
    CQString ftyp;
    CQString fsperrtext;
    bool fnur_ascii = false;
    int fmin;
    int fmax;
    QRegExp fregexp;
    QRegExpValidator* fpruefer = nullptr;
};

class STED_ComboDelegate : public STED_ItemDelegate {
    Q_OBJECT
public:
    STED_ComboDelegate(const QStringList& auswahl, const CQString& aktuell, const CQString& muster,
                       const CQString& typ, const CQString& zusatztext, bool nur_ascii,
                       bool weiterer_schalter, int feste_laenge, int min, int max);
    ~STED_ComboDelegate() override;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Selects the cell's text; an editable box gets a text outside the list
    // appended first.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // neu: the text is not in the choice list.
    bool pruefe_text(const QString& text, CQString& fehler, bool& neu) const;

    bool ist_editierbar() const { return feditierbar; }
    bool ist_pruefend() const { return fpruefen; }
    bool hat_musterpruefer() const { return fpruefer != nullptr; }
    bool hat_ganzzahlpruefer() const { return fganzzahl_pruefer != nullptr; }
    int gib_min() const { return fmin; }
    int gib_max() const { return fmax; }
    const QStringList& gib_auswahl() const { return fauswahl; }

public slots:
    // Commits and closes the sending combo box.
    void commitAndCloseEditorSlot();

private:
    bool feditierbar = false;
    bool fpruefen = false;
    bool fnur_ascii;
    bool fweiterer_schalter;
    QStringList fauswahl;
    CQString faktuell;
    CQString fmuster;
    CQString ftyp;
    CQString fzusatztext;
    int ffeste_laenge;
    int fmin;
    int fmax;
    QRegExp fregexp;
    QRegExpValidator* fpruefer = nullptr;
    QIntValidator* fganzzahl_pruefer = nullptr;
};

class STED_ColorDelegate : public STED_ItemDelegate {
    Q_OBJECT
public:
    explicit STED_ColorDelegate(const CVariableSteuerFarbe& variable);
    ~STED_ColorDelegate() override;

    // A colour dialog; choosing a colour commits it.
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // "#RRGGBB"
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    const QColor& gib_farbe() const { return ffarbe; }

private:
    QColor ffarbe;
};

class STED_LineEdit : public CLineEdit {
    Q_OBJECT
public:
    // auswahl: texts that are always accepted.
    STED_LineEdit(QWidget* eltern, const QStringList& auswahl, int minlaenge, int maxlaenge);
    ~STED_LineEdit() override;

    using CLineEdit::setze_text;
    // Sets the text, checks it and colours itself (or its parent).
    void setze_text(const CQString& text) override;

    bool pruefe_text(const QString& text, CQString& fehler) const;

    // Colour the edit itself instead of its parent.
    void faerbe_selbst() { ffaerbe_eltern = false; }
    void setze_nur_ascii(bool nur_ascii) { fnur_ascii = nur_ascii; }
    void setze_typ(const CQString& typ) { ftyp = typ; }
    // Not owned; null for none.
    void setze_pruefer(QValidator* pruefer) { fpruefer = pruefer; }
    bool ist_text_gueltig() const { return fgueltig_geprueft; }

public slots:
    virtual void SlotTextChanged(QString atext);
    void SlotTextChanged(bool avalid);
    void SloteditingFinished();

private:
    void faerbe();

    bool ffaerbe_eltern = true;
    bool fgueltig_geprueft = false;
    bool fnur_ascii = false;
    QValidator* fpruefer = nullptr;
    CQString ftyp;
    QWidget* feltern;
    QStringList fauswahl;
    int fminlaenge;
    int fmaxlaenge;
};
