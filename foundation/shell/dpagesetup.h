// The program's own page setup dialog (used for the PDF file printer):
// paper size from 30 standard sizes, orientation, margins in millimetres
// and a miniature of the page.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QSizeF>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// Page miniature with margins and sample text (all values in points).
class DPagePreview : public QWidget {
public:
    explicit DPagePreview(QWidget* eltern);
    ~DPagePreview() override;

    void showPaperSize(const QSizeF& groesse);
    void showMargins(double links, double oben, double rechts, double unten);
    void setTextGrid(int spalten, int zeilen);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    double fleft = 0;
    double ftop = 0;
    double fright = 0;
    double fbottom = 0;
    int fcolumns = 1;
    int frows = 1;
    QSizeF fpaper_size;
};

// Controls of the form "PageSetupWidget".
struct PageSetupWidgetForm {
    QGroupBox* groupBox_2 = nullptr;
    QLabel* pageSizeLabel = nullptr;
    QComboBox* paperSize = nullptr;
    QLabel* widthLabel = nullptr;
    QDoubleSpinBox* paperWidth = nullptr;
    QLabel* heightLabel = nullptr;
    QDoubleSpinBox* paperHeight = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
    QWidget* preview = nullptr;
    QGroupBox* groupBox = nullptr;
    QDoubleSpinBox* topMargin = nullptr;
    QDoubleSpinBox* leftMargin = nullptr;
    QDoubleSpinBox* rightMargin = nullptr;
    QDoubleSpinBox* bottomMargin = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

// Size with width and height exchanged when landscape.
QSizeF orientedSize(bool landscape, const QSizeF& groesse);

class DPageSetupWidget : public QWidget {
    Q_OBJECT
public:
    explicit DPageSetupWidget(QWidget* eltern = nullptr);
    ~DPageSetupWidget() override;

    void loadFromPrinter(QPrinter* drucker);
    // Requires loadFromPrinter before.
    void applyToPrinter();

    // Paper size of the id in the unit (0 mm, 1 pt, 2 inch, else mm).
    static QSizeF computePaperSize(QPrinter::Orientation ausrichtung, int id, int einheit);
    static double pointsPerUnit(int einheit, int aufloesung);
    static void fillPaperSizeCombo(QComboBox* box);
    static void addPaperSizeEntry(QComboBox* box, int id);

    const PageSetupWidgetForm* gib_form() const { return fform; }
    DPagePreview* gib_preview() const { return fpreview; }
    QSizeF gib_papiergroesse() const { return fpaper_size; }

private slots:
    void Slot_paperSizeChanged();
    void Slot_pageOrientationChanged();
    void setTopMargin(double newValue);
    void setBottomMargin(double newValue);
    void setLeftMargin(double newValue);
    void setRightMargin(double newValue);

private:
    void zeige_raender();

    PageSetupWidgetForm* fform = nullptr;
    QPrinter* fprinter = nullptr;
    bool fblocked = false;
    DPagePreview* fpreview = nullptr;
    double fleft_mm = 0, ftop_mm = 0, fright_mm = 0, fbottom_mm = 0;
    double fleft_pt = 0, ftop_pt = 0, fright_pt = 0, fbottom_pt = 0;
    double fpoints_per_unit = 2.83464566929;
    QSizeF fpaper_size;
};

class DPageSetupDialog : public QDialog {
    Q_OBJECT
public:
    DPageSetupDialog(QPrinter* drucker, QWidget* eltern);
    // Applies the settings to the printer when accepted.
    int exec() override;

    DPageSetupWidget* gib_widget() const { return fwidget; }

private:
    QPrinter* fprinter = nullptr;
    DPageSetupWidget* fwidget = nullptr;
};
