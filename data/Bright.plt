; Bright palette: saturated red, green, yellow and blue elements. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$000000
Color_Planets_Metka_Chart1=$0000CC
Color_Planets_Metka_Chart2=$CC0000
Color_ZodiacColor1=$6666FF
Color_ZodiacColor2=$33CC33
Color_ZodiacColor3=$00FFFF
Color_ZodiacColor4=$FFCC66
Color_Card_Cusp_Chart1=$CC00CC
Color_Second_Wheel_Filler=$CCFFFF
