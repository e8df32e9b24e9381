// Dialog for picking one day from a month calendar.
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QDialogButtonBox;
class QVBoxLayout;

class CKalenderDialog : public QDialog {
    Q_OBJECT

public:
    explicit CKalenderDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CKalenderDialog() override;

    // Stores the day and selects it in the calendar.
    void setze_datum(const QDate& datum);
    void setze_minimaldatum(const QDate& datum);
    void setze_maximaldatum(const QDate& datum);
    // The chosen day; invalid until set or accepted.
    QDate gib_datum() const;

    QCalendarWidget* gib_kalender() const { return fkalender; }

public slots:
    // Takes the calendar's selection and accepts the dialog.
    void datumAccepted();
    // As datumAccepted; the argument is not used.
    void calenderAccepted(const QDate& datum);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QDialogButtonBox* fknoepfe = nullptr;
    QCalendarWidget* fkalender = nullptr;
    QVBoxLayout* flayout = nullptr;
    QDate fdatum;
};
