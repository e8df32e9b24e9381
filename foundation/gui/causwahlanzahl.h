// Small modal dialog: enter a whole number of at least 1 in anzahl. The
// caller presets the text and converts it after exec() (an empty field or
// 0 can still be confirmed).
#pragma once

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;

class CAuswahlAnzahl : public QDialog {
    Q_OBJECT
public:
    // name and modal have no effect; the dialog is run with exec().
    CAuswahlAnzahl(QWidget* eltern = nullptr, const char* name = nullptr, bool modal = true,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuswahlAnzahl() override;

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel = nullptr;
    QLabel* lNNjahr = nullptr;
    QLineEdit* anzahl = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
    // Bottom 1, no top limit.
    QIntValidator* validator = nullptr;
};
