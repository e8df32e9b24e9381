// The chart of a fault's supply-restoration stages: one bar per stage over
// the time since the fault's begin, each bar stacked on the one before, in
// two shades of the colour of its stage type; a window of its own in the
// main window's MDI area, redrawn at every resize.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QColor>
#include <QGraphicsScene>
#include <QPointer>

#include <map>

class CPushButton;
class CQLabel;
class CStoerung;
class QCloseEvent;
class QGraphicsView;
class QGridLayout;
class QResizeEvent;

struct CVUBalken {
    double fbeginn_sek = 0;
    double fbasis = 0;
    double fdauer_sek = 0;
    double fwert = 0;
    int fvutyp = 0;
    CQString ftext;
};

// The bars of one drawing, by the stage's 0-based place among all the
// fault's stages sorted by begin and end.
struct SVuBalkenplan {
    std::map<unsigned, CVUBalken> balken;
    unsigned anzahl_stufen = 0;
    double groesstes_ende = 99999999.0;
    double tiefste_basis = 99999999.0;
    double hoechste_spitze = 99999999.0;
};

// Stages without valid times, beginning before the fault or not ending
// after their begin, and stages whose outage value is not set are left out
// (they keep their place number).
SVuBalkenplan berechne_vu_balken(const CStoerung& stoerung);
// Left and right margin: 10 pixels per digit of the stage count.
int gib_vu_rand(unsigned anzahl_stufen);
// Colour pair of a stage type: 0 network, 1 customer transformer, 2
// sub-distributor.
int gib_vu_farbpaar(int vutyp);
// The colour text of "/Privat/GrafikVU/Farbe_<name>"; a default colour when
// the setting names none.
QString gib_vu_farbtext(const char* name);

class CVUCanvas : public QGraphicsScene {
public:
    explicit CVUCanvas(CStoerung* stoerung);
    ~CVUCanvas() override;
    void zeichne(int breite, int hoehe);

private:
    CStoerung* fstoerung;
};

class CVUCanvasView : public CWidget {
    Q_OBJECT
public:
    CVUCanvasView(CStoerung* stoerung, QWidget* parent, const CQString& name, Qt::WindowFlags flags);
    ~CVUCanvasView() override;

    CVUCanvas* gib_canvas() const { return fcanvas; }
    QGraphicsView* gib_view() const { return fview; }
    CQLabel* gib_ueberschrift() const { return fueberschrift; }
    CQMdiSubWindow* gib_subfenster() const { return fsubwindow; }

public slots:
    void eresize();
    void languageChange();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QPointer<CQMdiSubWindow> fsubwindow;
    QWidget* fparent;
    CVUCanvas* fcanvas = nullptr;
    QGraphicsView* fview = nullptr;
    QGridLayout* flayout = nullptr;
    CStoerung* fstoerung;
    CPushButton* fbuttonok = nullptr;
    CQLabel* fueberschrift = nullptr;
};
