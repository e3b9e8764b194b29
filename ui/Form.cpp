/*
 * Keeps a window made of a FormWindow and the controls added to it: it owns the controls in
 * m_controls and keeps their design order in m_order, which menus, lookup, tab order and docking
 * all walk. Sizes and positions are in twips on the outside and pixels on the window, with the
 * frame added or removed when outer sizes are used. A form goes through load (onLoad, then entered
 * in the registry), show (placed and focused on its first show only), and unload or discard (left
 * out of the registry and closed). The menu bar is made only once a visible top-level entry needs
 * it.
 */
#include "ui/Form.h"

#include "ui/FormWindow.h"
#include "ui/MenuEntry.h"
#include "ui/PlainText.h"
#include "ui/Program.h"
#include "ui/StatusBar.h"
#include "ui/UnmanagedWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui
{

namespace
{

// The vector is built on the first call, so it exists whenever a form is created or destroyed,
// whatever the order of static initialisation.
std::vector<Form *> &registry()
{
    static std::vector<Form *> forms;
    return forms;
}

// The form the user last worked in: Activate runs only when another form of the program takes over.
Form *activeForm = nullptr;

// Removes every copy of the pointer, and clears activeForm so that no destroyed or unloaded form
// is kept as active, and so that its next activation runs onActivate again.
void forget(Form *form)
{
    auto &forms = registry();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
    if (activeForm == form)
        activeForm = nullptr;
}

} // namespace

const std::vector<Form *> &loadedForms()
{
    return registry();
}

// m_window is made in the initialiser list, so the constructor body can already use it; the
// default back colour is applied here so that the client area fills its background from the start.
Form::Form(const QString &name) : m_name(name), m_window(std::make_unique<FormWindow>(*this))
{
    m_window->setObjectName(name);
    setBackColour(m_backColour);
}

Form::~Form()
{
    // A destroyed form must not stay listed in loadedForms.
    forget(this);
    // m_order holds raw pointers into m_controls, so it is emptied first and never points at freed
    // controls.
    m_order.clear();
    m_controls.clear(); // before the window, which owns their widgets
}

QString Form::caption() const
{
    return m_caption;
}

void Form::setCaption(const QString &caption)
{
    m_caption = caption;
    // m_caption keeps the text as it was set; only the window title goes through plainWindowTitle.
    m_window->setWindowTitle(plainWindowTitle(caption));
}

void Form::setBackColour(ColourNumber colour)
{
    // The palette is copied, changed in its Window role only, and set back, so the other roles are
    // kept.
    QPalette palette = m_window->clientArea()->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    m_backColour = colour;
    m_window->clientArea()->setPalette(palette);
    m_window->clientArea()->setAutoFillBackground(true);
}

void Form::setBackColour(const QString &colour)
{
    setBackColour(colourFromText(colour));
}

void Form::setForeColour(ColourNumber colour)
{
    QPalette palette = m_window->clientArea()->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    m_foreColour = colour;
    m_window->clientArea()->setPalette(palette);
}

void Form::setIcon(const QIcon &icon)
{
    m_window->setWindowIcon(icon);
}

void Form::setBorderStyle(BorderStyle border)
{
    m_border = border;
    applyWindowFlags();
    // The size is applied again so that the fixed or free size rule follows the new border style.
    setWindowSize(m_window->width(), m_window->height());
}

void Form::applyWindowFlags()
{
    // Qt hides a visible widget whose window flags change, so the window is shown again
    // afterwards.
    const bool shown = m_window->isVisible();
    Qt::WindowFlags flags = Qt::Window;
    if (m_border == BorderStyle::FixedSingle)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    else if (m_border == BorderStyle::None)
        flags |= borderlessWindowFlags();
    m_window->setWindowFlags(flags);
    if (shown)
        m_window->show();
}

void Form::setWindowSize(int width, int height)
{
    // setFixedSize makes the minimum equal to the maximum, so these limits are lifted first;
    // otherwise resize would stay clamped to an earlier fixed size.
    if (m_border == BorderStyle::Sizable) {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(width, height);
    } else {
        m_window->setFixedSize(width, height);
    }
    m_window->layoutParts();
    // Status bars dock only after layoutParts, so they use the new client size.
    dockControls();
}

namespace
{
// Border and caption bar around the window, as far as the window system tells them; a window
// manager that frames windows itself makes them known only once the window is on screen, so a
// window not made yet has none (and is not made early for them).
QSize frameExtra(QWidget *window)
{
    // windowHandle is null until the native window exists; in that case the frame counts as zero.
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}
} // namespace

int Form::left() const
{
    return pixelsToTwips(m_window->x());
}

int Form::top() const
{
    return pixelsToTwips(m_window->y());
}

int Form::width() const
{
    // For example, a 400-pixel window with 8-pixel borders on each side gives 416 pixels before
    // conversion to twips.
    return pixelsToTwips(m_window->width() + frameExtra(m_window.get()).width());
}

int Form::height() const
{
    return pixelsToTwips(m_window->height() + frameExtra(m_window.get()).height());
}

void Form::setLeft(int left)
{
    m_window->move(twipsToPixels(left), m_window->y());
}

void Form::setTop(int top)
{
    m_window->move(m_window->x(), twipsToPixels(top));
}

void Form::setWidth(int width)
{
    // The frame is taken off so that the outer width read back equals the width set, once the
    // frame is known.
    setWindowSize(twipsToPixels(width) - frameExtra(m_window.get()).width(), m_window->height());
}

void Form::setHeight(int height)
{
    setWindowSize(m_window->width(), twipsToPixels(height) - frameExtra(m_window.get()).height());
}

int Form::clientWidth() const
{
    return pixelsToTwips(m_window->clientArea()->width());
}

int Form::clientHeight() const
{
    return pixelsToTwips(m_window->clientArea()->height());
}

void Form::setClientSize(int width, int height)
{
    // The menu bar's height is added so that the client area itself gets the height asked for.
    setWindowSize(twipsToPixels(width), twipsToPixels(height) + m_window->menuBarHeight());
}

void Form::adopt(std::unique_ptr<Control> control, const ControlDesign &design)
{
    // The pointer is taken before the move, because the unique_ptr is empty once it has been
    // moved.
    Control *added = control.get();
    m_controls.push_back(std::move(control));
    m_order.push_back(added);
    added->applyDesign(design);
    // A status bar added now is docked at once.
    dockControls();
}

MenuEntry &Form::addMenu(const QString &name, const QString &caption, MenuEntry *parent, bool visible)
{
    ControlDesign design(name, {}, caption);
    // The design is marked hidden before the entry is constructed, so the entry is made with it
    // already hidden.
    if (!visible)
        design.hidden();
    auto entry = std::make_unique<MenuEntry>(*this, design, parent);
    MenuEntry &added = *entry;
    adopt(std::move(entry), design);
    return added;
}

// Made with the first visible top-level entry; it takes the top-level entries added before.
QMenuBar *Form::menuBar()
{
    if (m_window->hasMenuBar())
        return m_window->menuBar();
    QMenuBar *bar = m_window->menuBar();
    // The top-level entries that already exist go onto the new bar in design order.
    for (Control *control : m_order)
        if (auto *entry = dynamic_cast<MenuEntry *>(control); entry && !entry->parent())
            bar->addAction(entry->action());
    return bar;
}

bool Form::hasMenuBar() const
{
    return m_window->hasMenuBar();
}

// The bar shows while a top-level entry is visible; the client area keeps its size.
void Form::showMenuBar()
{
    const bool wanted = std::any_of(m_order.begin(), m_order.end(), [](Control *control) {
        auto *entry = dynamic_cast<MenuEntry *>(control);
        return entry && !entry->parent() && entry->visible();
    });
    // No bar is made only so that it can be hidden.
    if (!wanted && !hasMenuBar())
        return;
    QMenuBar *bar = menuBar();
    if (wanted == !bar->isHidden())
        return;
    // For example, with a client height of 300 and a 25-pixel bar being shown, the window becomes
    // 325 pixels high, so the client area keeps its 300.
    const int clientHeight = m_window->clientArea()->height();
    bar->setVisible(wanted);
    setWindowSize(m_window->width(), clientHeight + m_window->menuBarHeight());
}

Control *Form::find(const QString &name, int index) const
{
    for (Control *control : m_order)
        if (control->name() == name && control->index() == index)
            return control;
    return nullptr;
}

void Form::load()
{
    if (m_loaded)
        return;
    // m_loaded is set and the form is registered before onLoad runs; if onLoad throws, both are
    // undone and the exception passes on.
    m_loaded = true;
    registry().push_back(this);
    try {
        if (onLoad)
            onLoad();
    } catch (...) {
        m_loaded = false;
        forget(this);
        throw;
    }
}

void Form::show()
{
    load();
    // onLoad may have unloaded the form itself.
    if (!m_loaded)
        return; // the load unloaded the form again
    if (!m_placed) {
        m_placed = true;
        applyTabOrder();
        focusFirstControl();
        place();
    }
    m_window->show();
    m_window->watchExposure();
    m_window->activateWindow();
    activated();
}

void Form::exposed()
{
    // Raised at most once per form, only while it is loaded, and only once the window system
    // reports a frame that is not zero.
    if (m_frameKnown || !m_loaded || frameExtra(m_window.get()).isNull())
        return;
    m_frameKnown = true;
    if (onFrameKnown)
        runEvent(onFrameKnown);
}

void Form::place()
{
    if (m_startUp != StartUpPosition::CentreScreen)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = m_window->size() + frameExtra(m_window.get());
    // For example, with an area of 1920×1040 at (0,0) and an outer size of 416×340, the window
    // moves to (752, 350).
    m_window->move(area.x() + (area.width() - outer.width()) / 2,
                   area.y() + (area.height() - outer.height()) / 2);
}

void Form::hide()
{
    m_window->hide();
}

bool Form::isShown() const
{
    return m_window->isVisible();
}

bool Form::unload()
{
    if (!m_loaded)
        return true;
    bool cancel = false;
    // The handler may set cancel to keep the form loaded.
    if (onUnload)
        onUnload(cancel);
    if (cancel)
        return false;
    discard();
    // Called after discard, once this form is out of the registry.
    detail::quitWhenNoForms();
    return true;
}

void Form::discard()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    forget(this);
    m_placed = false; // loaded again, it is placed and focused as at its first show
    // m_unloading is true only while close() runs.
    m_unloading = true;
    m_window->close();
    m_unloading = false;
}

void Form::activated()
{
    // onActivate runs only when another form was the active one.
    if (!m_loaded || activeForm == this)
        return;
    activeForm = this;
    if (onActivate)
        onActivate();
}

bool Form::closeRequested()
{
    runEvent([this] { unload(); });
    // A cancelled unload leaves m_loaded true, so the window's close request reports false.
    return !m_loaded;
}

std::vector<Control *> Form::tabOrder() const
{
    std::vector<Control *> order;
    for (Control *control : m_order)
        if (control->takesFocus() && control->tabStop() && control->widget())
            order.push_back(control);
    const auto rank = [](const Control *control) {
        // A negative tab index sorts after every set index; stable_sort keeps design order among
        // equal ranks.
        return control->tabIndex() < 0 ? INT_MAX : control->tabIndex();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const Control *a, const Control *b) { return rank(a) < rank(b); });
    return order;
}

void Form::applyTabOrder()
{
    const std::vector<Control *> order = tabOrder();
    // Links each control to the next one; fewer than two controls link nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

// The first control in tab order that can take the focus gets it when the form first shows.
void Form::focusFirstControl()
{
    const std::vector<Control *> order = tabOrder();
    const auto first = std::find_if(order.begin(), order.end(), [](const Control *control) {
        // Hidden or disabled controls are passed over.
        return control->visible() && control->enabled();
    });
    if (first != order.end())
        (*first)->setFocus();
}

void Form::dockControls()
{
    // Each status bar docks against the client size in twips.
    for (Control *control : m_order)
        if (auto *bar = dynamic_cast<StatusBar *>(control))
            bar->dock(clientWidth(), clientHeight());
}

QWidget *Form::window() const
{
    return m_window.get();
}

QWidget *Form::clientArea() const
{
    return m_window->clientArea();
}

} // namespace ui
