@echo off
rem The demo's self-test at another DPI: LogPixels is read when a program
rem starts, so it is set first, in this run's own registry.
rem   demo_at_dpi.cmd DPI SHOT-PREFIX
reg add "HKCU\Control Panel\Desktop" /v LogPixels /t REG_DWORD /d %1 /f >nul
if errorlevel 1 exit /b 2
set BRISVEL_DEMO_DPI=%1
demo.exe /selftest %2
