# The game's generated resources: every sprite set, sound effect and music track the game registers.
set(QUORVANE_SPRITE_SETS
    KelmoraLogo GameLogo Mouse Pixel Star PlayerShip PlayerShot PlayershotBlast PlayerExplosion PlayerJet
    Interceptor MiniInterceptor Bomber Destroyer Dreadnought PlasmaShot PlasmaShotHoming ExplSmall ExplMedium
    Shrapnel FireballTiny EnergyPod Nebulae Rocks GunTurret)
set(QUORVANE_SOUNDS
    CollectionOrControlFocusChange PlayerShot PlayerBlast Interceptor InterceptorFlip Boss ExplSmall ExplMedium
    ExplLarge Plasma Missile MissileFlight PlasmaHit Shield Thump)
set(QUORVANE_MUSIC
    Neptune Mars Uranus Saturn Mars_70s_DO_NOT_DISTRIBUTE Mars_140s_DO_NOT_DISTRIBUTE
    Mars_210s_DO_NOT_DISTRIBUTE Mars_280s_DO_NOT_DISTRIBUTE Mars_350s_DO_NOT_DISTRIBUTE)
set(QUORVANE_MENU_FONT_TTF /usr/share/fonts/truetype/play/Play-Regular.ttf)
set(QUORVANE_MENU_FONT_HEIGHT 48)
