/*
 * Supplies an Application with a test page, a controller and a clock that a test can steer.
 * PageHooks is the state shared by the test and its pages: handlers write to its log and counters,
 * and the test reads them or sets its flags. MakeTestApplication ties the parts together, handing
 * the same hooks to each page it creates and the fake clock to the application. For the Hold
 * button a test first calls WaitForHolders, then does its checks, then calls Release.
 */
#pragma once
// A small page of the tests' own with one control of every kind, handlers that
// record what they saw, one that fails and one that waits until released.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/app_form.h"
#include "framework/application.h"

namespace natal::framework::testing {

// Shared between the tests and every page they create.
struct PageHooks {
    // The counters and the failure flag are atomic because pages may be created and destroyed on
    // other threads than the test's.
    std::atomic<int> created{0};
    std::atomic<int> destroyed{0};
    std::atomic<bool> fail_creation{false};
    std::mutex mutex;
    std::vector<std::thread::id> destroy_threads;
    std::vector<std::string> log;  // handler runs, with what they saw

    // The gate of the "Hold" button: a handler waits inside until released.
    std::condition_variable changed;
    // Guarded by mutex, as is released; changed signals a change of either.
    int holding = 0;
    bool released = false;

    void Record(std::string entry) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(entry));
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(mutex);
        // Returns a copy made under the lock, so the test can read it while handlers go on
        // recording.
        return log;
    }
    void WaitForHolders(int count) {
        std::unique_lock lock(mutex);
        // Returns at once if enough handlers are already inside; otherwise it waits without a time
        // limit.
        changed.wait(lock, [&] { return holding >= count; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        // Stays true from here on, so later clicks on Hold pass straight through.
        released = true;
        changed.notify_all();
    }
};

class TestPage : public TIWAppForm {
public:
    explicit TestPage(PageHooks& hooks) : hooks_(hooks) {
        OnCreate = [this] {
            // Thrown before the count rises, so a page that failed to be created does not show in
            // created.
            if (hooks_.fail_creation) throw std::runtime_error("File not found");
            ++hooks_.created;
        };
        OnDestroy = [this] {
            ++hooks_.destroyed;
            std::lock_guard lock(hooks_.mutex);
            // Notes which thread ran the destruction, so that a test can tell it from its own.
            hooks_.destroy_threads.push_back(std::this_thread::get_id());
        };
        Place(Name, 10, 20, 100, 21);
        Name.Text = "Ann";
        Place(Colour, 120, 20, 80, 21);
        Colour.Items = {"Red", "Green", "Blue"};
        // Name's text is recorded too, which shows whether posted field values were in place
        // before the change handler ran.
        Colour.OnChange = [this] { hooks_.Record("Colour:" + Colour.Text() + ":" + Name.Text); };
        Place(Size, 210, 20, 80, 21);
        Size.Items = {"Small", "Large"};
        Size.ItemIndex = 1;
        Place(Caption, 10, 50, 60, 16);
        Caption.Caption = "Label";
        Caption.Font.Bold = false;
        Caption.Font.Color = clBlue;
        Place(Go, 300, 20, 100, 40);
        Go.Caption = "Go!";
        Go.Hint = "Go ahead";
        Go.Font.Color = clRed;
        Go.OnClick = [this] {
            // With Colour at index 2 and the other controls as set up here, the entry reads
            // "Go:Ann:2:1".
            hooks_.Record("Go:" + Name.Text + ":" + std::to_string(Colour.ItemIndex) + ":" +
                          std::to_string(Size.ItemIndex));
        };
        Place(Fail, 410, 20, 60, 25);
        Fail.Caption = "Fail";
        Fail.OnClick = [this] {
            // Changes the page before throwing, so a test can see what becomes of a half-finished
            // handler's work.
            Name.Text = "changed before the failure";
            throw std::runtime_error("Read beyond end of file");
        };
        Place(Hold, 480, 20, 60, 25);
        Hold.Caption = "Hold";
        Hold.OnClick = [this] {
            std::unique_lock lock(hooks_.mutex);
            ++hooks_.holding;
            // Wakes WaitForHolders. It shares the condition variable with the waiting handlers,
            // hence notify_all: notify_one could wake a handler and leave the test asleep.
            hooks_.changed.notify_all();
            // The wait gives up the mutex, so other handlers can still record and the test can
            // still call Release.
            hooks_.changed.wait(lock, [this] { return hooks_.released; });
            --hooks_.holding;
        };
        Place(Idle, 550, 20, 60, 25);
        Idle.Caption = "Idle";
        Place(Picture, 11, 248, 457, 419);
        Picture.Visible = false;
        Place(Table, 12, 671, 275, 150);
        Table.RowCount = 2;
        Table.ColumnCount = 2;
        Table.Cell(0, 0) = "Planet";
        Table.Cell(0, 1) = "Position";
        Table.Cell(1, 0) = "Sun";
        Table.Cell(1, 1) = "12Ar34";
        Table.Font.Bold = false;
        Place(Print, 433, 224, 121, 21);
        Print.Caption = "to Print";
        Print.OnClick = [this] {
            hooks_.Record(std::string("Print:") + (Print.Checked ? "on" : "off"));
            // Ticking moves Name from 20 to -150 and unticking brings it back to 20.
            Name.Top += Print.Checked ? -170 : 170;
        };
        Place(Line, 14, 221, 216, 23);
        Line.Text = "....";
        Line.Alignment = TAlignment::taCenter;
        Line.Font.Color = clRed;
        Place(Link, 370, 8, 153, 17);
        Link.Text = "Our site";
        Link.URL = "https://example.org/";
        Link.Font.Color = 10485760;
        Link.Font.Italic = true;
    }

    // The controls are members built with *this, so they exist before the constructor body places
    // them.
    TIWEdit Name{*this, "Name"};
    TIWComboBox Colour{*this, "Colour"};
    TIWComboBox Size{*this, "Size"};
    TIWLabel Caption{*this, "Caption"};
    TIWButton Go{*this, "Go"};
    TIWButton Fail{*this, "Fail"};
    TIWButton Hold{*this, "Hold"};
    TIWButton Idle{*this, "Idle"};
    TIWImageFile Picture{*this, "Picture"};
    TIWGrid Table{*this, "Table"};
    TIWCheckBox Print{*this, "Print"};
    TIWRectangle Line{*this, "Line"};
    TIWURL Link{*this, "Link"};

private:
    static void Place(TIWControl& control, int left, int top, int width, int height) {
        control.Left = left;
        control.Top = top;
        control.Width = width;
        control.Height = height;
    }
    // A reference, used by handlers and by OnDestroy, so the hooks must outlive the page.
    PageHooks& hooks_;
};

class TestController : public TIWServerControllerBase {
public:
    TestController() {
        AppName = "TestApp";
        Description = "Test application";
        OnNewSession = [](TIWSessionSetup& session, std::unique_ptr<TIWAppForm>&) {
            // Gives the session a plain data object and leaves the form argument untouched.
            session.Data = std::make_unique<TIWUserSessionBase>();
        };
    }
};

// A clock the test moves by hand.
struct FakeClock {
    // Time stands still until Advance is called; atomic, so that the application may read it from
    // another thread meanwhile.
    std::atomic<std::int64_t> seconds{1000000};
    SteadyTime Now() const { return SteadyTime(std::chrono::seconds(seconds.load())); }
    void Advance(std::chrono::seconds by) { seconds += by.count(); }
};

inline std::unique_ptr<Application> MakeTestApplication(PageHooks& hooks, FakeClock& clock,
                                                        ApplicationSettings settings = {}) {
    Clocks clocks;
    // Replaces just the steady clock; other clocks keep their defaults. The clock and the hooks
    // are captured by reference, so both must outlive the returned application.
    clocks.steady = [&clock] { return clock.Now(); };
    return std::make_unique<Application>(
        std::make_unique<TestController>(), [&hooks] { return std::make_unique<TestPage>(hooks); },
        std::move(settings), clocks);
}

}  // namespace natal::framework::testing
