#pragma once
// One of the program's windows for the length of a test, made as the
// application makes it, into its global reference (Form1, Form2), and
// deleted after it, the reference null again as before start-up.
template<typename Form>
class GlobalWindow {
public:
    explicit GlobalWindow(Form*& global)
        : global_(global)
    {
        global_ = new Form;
    }
    ~GlobalWindow()
    {
        delete global_;
        global_ = nullptr;
    }
    GlobalWindow(const GlobalWindow&) = delete;
    GlobalWindow& operator=(const GlobalWindow&) = delete;

private:
    Form*& global_;
};
