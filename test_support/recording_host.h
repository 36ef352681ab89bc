#pragma once
// Stands in for the application object in tests of the windows: records what
// the forms ask of their host instead of ending the program or showing an
// error box. Installed with SetFormHost; it uninstalls itself when it goes.
#include "TFormHost.h"

#include <string>
#include <vector>

class RecordingHost : public TFormHost {
public:
    ~RecordingHost() override
    {
        if (&FormHost() == this)
            SetFormHost(nullptr);
    }

    TForm* MainForm() const override { return mainForm; }
    void Terminate() override { ++terminations; }
    void HandleException(const Exception& error) override { shown.push_back(error.Message); }

    TForm* mainForm = nullptr;
    int terminations = 0;
    // The messages of the errors handed over, in order.
    std::vector<std::string> shown;
};
