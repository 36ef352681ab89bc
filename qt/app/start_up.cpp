/*
 * Needs the application object built beforehand, as the steps after the first go through
 * Application.
 */
#include "start_up.h"

#include "program_state.h"
#include "qt/app/TApplication.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"

void StartUp()
{
    StartProgramState();
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}
