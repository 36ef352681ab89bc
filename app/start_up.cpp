/*
 * Prepares the program state, then creates the forms, Form1 first because CreateForm makes the
 * first one the main window.
 */
#include "start_up.h"

#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "program_state.h"

void StartUp()
{
    StartProgramState();
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}
