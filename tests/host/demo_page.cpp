// A small demonstration page on the framework, built as an extension library
// for natal-httpd: one control of every kind, so that a person can open it in
// a browser, and a "Hold" button that keeps its request waiting, for the tests
// of the server's limits.
//
//   natal-httpd --library .../libnatal_demo_page.so --port 8080
//
// With the setting demo_hooks=1 (natal-httpd --set demo_hooks=1) two further
// addresses below the script path, outside the framework and its limit, serve
// the tests: "/__demo/holding" (how many requests wait in "Hold") and
// "/__demo/release" (lets them all go).

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "framework/app_form.h"
#include "framework/application.h"
#include "framework/extension.h"

namespace natal::demo {
namespace {

using namespace framework;

// Lets requests wait until they are released or their time is up. A generation counter takes the
// place of a released flag: a release frees those waiting at that moment, and the gate needs no
// reset before it can hold later requests.
struct HoldGate {
    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    unsigned generation = 0;

    // Waits until released or `most` has passed.
    void Hold(std::chrono::milliseconds most) {
        std::unique_lock lock(mutex);
        // Read under the lock before waiting. If it is 3, a release makes the counter 4 and ends
        // this wait, while a request arriving afterwards takes 4 and waits for the next release.
        unsigned mine = generation;
        ++holding;
        // The mutex is given up during the wait, so Holding and Release can run. The predicate
        // also guards against wake-ups without cause, and a timeout falls through to the same
        // decrement as a release.
        changed.wait_for(lock, most, [&] { return generation != mine; });
        --holding;
    }
    int Holding() {
        std::lock_guard lock(mutex);
        return holding;
    }
    void Release() {
        std::lock_guard lock(mutex);
        // Changed under the mutex, so that a waiter cannot check the old value and then miss the
        // notification.
        ++generation;
        changed.notify_all();
    }
};

// One gate for the whole library, shared by the pages of all sessions and by the exported entries
// below.
HoldGate g_gate;
// Set by initialize and read by HttpExtensionProc before it looks at the test addresses.
bool g_hooks = false;

class DemoPage : public TIWAppForm {
public:
    DemoPage() {
        Title = "Framework demo";
        Place(Heading, 10, 10, 400, 20);
        Heading.Caption = "A page of every control kind (12\xB0 in code page 1251)";
        Heading.Font.Color = clBlue;
        Heading.Font.Bold = false;
        Place(NameLabel, 10, 45, 60, 16);
        NameLabel.Caption = "Name";
        NameLabel.Font.Color = clBlue;
        NameLabel.Font.Bold = false;
        Place(Name, 70, 42, 150, 23);
        Name.Text = "Visitor";
        Place(Colour, 240, 42, 120, 21);
        Colour.Items = {"Black", "Red", "Blue"};
        Colour.OnChange = [this] {
            static const TColor colours[] = {clBlack, clRed, clBlue};
            // The array follows the order of Colour.Items, so both must change together. A
            // negative index, meaning no choice, leaves the colour alone.
            if (Colour.ItemIndex >= 0) Greeting.Font.Color = colours[Colour.ItemIndex];
        };
        Place(Hello, 380, 38, 120, 30);
        Hello.Caption = "Say hello";
        Hello.Hint = "Greets the name";
        Hello.Font.Color = clRed;
        Hello.Font.Size = 11;
        Hello.OnClick = [this] {
            Greeting.Text = "Hello, " + Name.Text + "!";
            ++clicks_;
            // The table grows before the new cells are written. Row 0 holds the headings, so the
            // first click makes two rows and fills row 1.
            Table.RowCount = 1 + clicks_;
            Table.Cell(clicks_, 0) = std::to_string(clicks_);
            Table.Cell(clicks_, 1) = Name.Text;
        };
        Place(Fail, 510, 38, 80, 30);
        Fail.Caption = "Fail";
        Fail.Hint = "Shows a failure as an alert";
        Fail.OnClick = [] { throw std::runtime_error("This handler failed on purpose."); };
        Place(Greeting, 10, 80, 480, 23);
        Greeting.Text = "....";
        Greeting.Alignment = TAlignment::taCenter;
        Greeting.Font.Color = clRed;
        Place(Table, 10, 120, 300, 60);
        Table.ColumnCount = 2;
        Table.RowCount = 1;
        Table.Cell(0, 0) = "Click";
        Table.Cell(0, 1) = "Name";
        Table.Font.Bold = false;
        Place(Print, 330, 120, 121, 21);
        Print.Caption = "to Print";
        Print.OnClick = [this] {
            // Shifts the controls whose Tag is 0, leaving out the check box itself so that it
            // stays under the pointer. Ticking takes Name from 42 to 12 and unticking returns it
            // to 42.
            for (TIWControl* control : Controls())
                if (control != &Print && control->Tag == 0)
                    control->Top += Print.Checked ? -30 : 30;
        };
        Place(Picture, 330, 150, 32, 32);
        Picture.Visible = false;
        Place(Link, 470, 120, 150, 17);
        Link.Text = "Example site";
        Link.URL = "https://example.org/";
        Link.Font.Color = 10485760;
        Link.Font.Italic = true;
        Place(HoldMs, 10, 200, 80, 23);
        HoldMs.Text = "10000";
        Place(Hold, 100, 196, 120, 30);
        Hold.Caption = "Hold";
        Hold.Hint = "Waits (milliseconds at the left) or until released";
        Hold.OnClick = [this] {
            // Text without a leading number gives 0, so the handler does not wait.
            long ms = std::strtol(HoldMs.Text.c_str(), nullptr, 10);
            // Limits the wait to between nothing and one minute: "-5" becomes 0 and "90000"
            // becomes 60000. A typing error thus cannot hold a request for hours.
            g_gate.Hold(std::chrono::milliseconds(ms < 0 ? 0 : ms > 60000 ? 60000 : ms));
        };
    }

    TIWLabel Heading{*this, "Heading"};
    TIWLabel NameLabel{*this, "NameLabel"};
    TIWEdit Name{*this, "Name"};
    TIWComboBox Colour{*this, "Colour"};
    TIWButton Hello{*this, "Hello"};
    TIWButton Fail{*this, "Fail"};
    TIWRectangle Greeting{*this, "Greeting"};
    TIWGrid Table{*this, "Table"};
    TIWCheckBox Print{*this, "Print"};
    TIWImageFile Picture{*this, "Picture"};
    TIWURL Link{*this, "Link"};
    TIWEdit HoldMs{*this, "HoldMs"};
    TIWButton Hold{*this, "Hold"};

private:
    static void Place(TIWControl& control, int left, int top, int width, int height) {
        control.Left = left;
        control.Top = top;
        control.Width = width;
        control.Height = height;
    }
    // Belongs to one page object, so each page counts its own clicks and keeps its own table rows.
    int clicks_ = 0;
};

class DemoController : public TIWServerControllerBase {
public:
    DemoController() {
        AppName = "DemoApp";
        Description = "Framework demonstration";
    }
};

// Describes the extension to the framework: initialize reads the settings, and start builds the
// application with a factory that makes a new DemoPage on each call.
ExtensionDefinition Define() {
    ExtensionDefinition definition;
    definition.description = "Framework demonstration";
    definition.initialize = [](const InstallationSettings& settings) {
        // The exception refuses the start, and its message comes back to the host as the
        // description. This gives tests a failing start on demand.
        if (settings.Get("demo_refuse") == "1") throw std::runtime_error("Refused on request");
        // Just the exact text "1" turns the test addresses on.
        g_hooks = settings.Get("demo_hooks") == "1";
    };
    definition.start = [](const InstallationSettings& settings) {
        return std::make_unique<Application>(
            std::make_unique<DemoController>(), [] { return std::make_unique<DemoPage>(); },
            settings.ForApplication());
    };
    return definition;
}

int RespondText(ExtControlBlock* ecb, const std::string& text) {
    ExtPair type{"Content-Type", "text/plain"};
    // The header pair lives on this stack frame, so the pointers are good only for the duration of
    // the call. The body goes with its length and needs no terminator.
    ecb->respond(ecb->host_ctx, 200, &type, 1, text.data(), text.size());
    return EXT_STATUS_SUCCESS;
}

}  // namespace
}  // namespace natal::demo

// C linkage keeps the name unmangled, so the host can find it with dlsym; default visibility
// exports it even where other symbols of the library are hidden.
extern "C" __attribute__((visibility("default"))) int GetExtensionVersion(ExtVersionInfo* info) {
    return natal::framework::ExtensionGetVersion(info, &natal::demo::Define);
}

extern "C" __attribute__((visibility("default"))) uint32_t HttpExtensionProc(ExtControlBlock* ecb) {
    // The order matters: the size is checked before path_info is read, because a shorter block
    // might not contain that field. A block that fails a check goes on to the framework, which
    // deals with it in its own way.
    if (natal::demo::g_hooks && ecb && ecb->struct_size >= sizeof(ExtControlBlock) &&
        ecb->path_info) {
        // No exception may cross the C interface into the host, so a failure here becomes a status
        // code.
        try {
            // Answered before the framework sees the request, so the count can be read even while
            // Hold requests take up its limit.
            if (std::strcmp(ecb->path_info, "/__demo/holding") == 0)
                return natal::demo::RespondText(ecb, std::to_string(natal::demo::g_gate.Holding()));
            if (std::strcmp(ecb->path_info, "/__demo/release") == 0) {
                natal::demo::g_gate.Release();
                return natal::demo::RespondText(ecb, "released");
            }
        } catch (...) {
            return EXT_STATUS_ERROR;
        }
    }
    return natal::framework::ExtensionHttpProc(ecb);
}

extern "C" __attribute__((visibility("default"))) int TerminateExtension(uint32_t flags) {
    // Wakes the waiting handlers before the framework is ended; otherwise they could stay inside
    // the library's code for up to a minute.
    natal::demo::g_gate.Release();
    return natal::framework::ExtensionTerminate(flags);
}
