// Save controls of the forms: the save button of log windows with an
// optional menu of formats, and the write-permission controls of the entry
// forms (check box or label with a save button).
#pragma once

#include <QToolButton>
#include <QWidget>

class CAction;
class QAction;
class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

class CSpeichernButton : public QToolButton {
    Q_OBJECT
public:
    // The placeholder (may be null) is taken out of the layout and hidden;
    // its size becomes the minimum size. standard: 1 text, 2 HTML, 3 PDF.
    // The button is appended to the layout when one is given.
    CSpeichernButton(QBoxLayout* layout, QWidget* platzhalter, bool text, bool html, bool pdf,
                     int standard);
    ~CSpeichernButton() override;

    CAction* gib_text_aktion() const { return ftext_aktion; }
    CAction* gib_html_aktion() const { return fhtml_aktion; }
    CAction* gib_pdf_aktion() const { return fpdf_aktion; }

signals:
    // 0 text, 1 HTML, 2 PDF, -1 plain click (or another action).
    void signalActionEvent(int atyp);

public slots:
    void SlotActionEvent(QAction* action);
    void SlotButton();

private:
    CAction* ftext_aktion = nullptr;
    CAction* fhtml_aktion = nullptr;
    CAction* fpdf_aktion = nullptr;
};

class CSpeicherCheck : public QWidget {
    Q_OBJECT
public:
    // Takes the placeholder's place in its parent's layout.
    CSpeicherCheck(QWidget* formular, QWidget* platzhalter);
    ~CSpeicherCheck() override;

    // Button and check box.
    void setze_aktiv(bool aktiv);
    // Button enabled and box checked to the same value.
    void setze_schreibberechtigung(bool berechtigt);
    // Signals of the check box; returns the previous state.
    bool sperre_signale(bool sperren);

    QCheckBox* fschreiberCheck = nullptr;
    QPushButton* fstoreButton = nullptr;

signals:
    void button_clicked();
    void toggled(bool aval);

public slots:
    void SlotToggled(bool aval);
    void SlotButton();

private:
    QWidget* fformular = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
};

class CSpeicherLabel : public QWidget {
    Q_OBJECT
public:
    // begleiter (may be null) is enabled and disabled with the button.
    CSpeicherLabel(QWidget* formular, QWidget* platzhalter, QWidget* begleiter = nullptr);
    ~CSpeicherLabel() override;

    // Button and companion.
    void setze_aktiv(bool aktiv);
    // Button alone.
    void setze_speichern_aktiv(bool aktiv);

    QPushButton* fstoreButton = nullptr;
    QLabel* fLabel = nullptr;

signals:
    void clicked();

public slots:
    void SlotButton();

private:
    QWidget* fformular = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* fbegleiter = nullptr;
};
