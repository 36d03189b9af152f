# Image settings and resources of start_menu_link.exe.
